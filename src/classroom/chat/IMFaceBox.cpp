/*
 * Draws one face in a fixed cell with a frame that shows only while the cell is pressed. The
 * children take no input, so the cell itself gets the press and the click, and reports the click
 * through its parent.
 */
#include "classroom/chat/IMFaceBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "widgets/Pressable.h"

namespace {

constexpr QMarginsF kFrameMargins{8, 8, 8, 8};

} // namespace

IMFaceBox::IMFaceBox(const Faces::Face &face) {
    setName(face.txt);
    setChildrenTakeInput(false);
    graphics().hitRect({{}, kSize});
    const auto picture = addChild(BaseBitMap::icon(face.path));
    picture->centreIn({{}, kSize});

    const auto frame = Comm::keepAspect(add());
    // Drawn after the picture is centred, because the frame is taken from its bounds, 8 units
    // wider on each side.
    frame->graphics().strokeRect(picture->bounds() + kFrameMargins, {StyleConfig::C5});
    frame->setVisible(false);
    onPressAndRelease(*this, [frame](bool pressed) { frame->setVisible(pressed); });
    on(PointerEvent::Click, this, [this, txt = face.txt] {
        parent()->dispatch(FACE_CLICK, Value::record({{"txt", txt}}));
    });
}
