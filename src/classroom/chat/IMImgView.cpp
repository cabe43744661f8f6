/*
 * Builds a black view with the picture centred inside a vertical Scroll, and closes itself on a
 * double tap. A null picture leaves the view black but still closable.
 */
#include "classroom/chat/IMImgView.h"

#include "core/base/CommDisplay.h"
#include "core/base/qorin.h"
#include "core/shell/ViewManager.h"
#include "platform/display/Picture.h"
#include "widgets/Scroll.h"

namespace {

// Width and height are swapped on purpose: the app's height is the long side, which lies across in
// landscape.
constexpr QRectF kScreen{0, 0, qorin::AppHeight, qorin::AppWidth};
constexpr QRgb kBlack = 0;

} // namespace

void IMImgView::init() {
    View::init();
    drawBackground(kBlack, Qt::Horizontal);

    const auto content = make<Node>();
    content->graphics().hitRect(kScreen.adjusted(0, 0, 0, 1)); // one unit more, so that it gives way to a drag
    if (const auto image = param()["bmd"].as<QImage>(); !image.isNull()) {
        const auto picture = Comm::keepAspect(content->add<Picture>(image));
        // The smaller ratio keeps the whole picture on the screen. One twice as wide as the screen
        // and just as high is scaled by 0.5. The null check above also keeps a zero size out of
        // the division.
        picture->setScale(std::min(kScreen.width() / image.width(), kScreen.height() / image.height()));
        picture->centreIn(kScreen);
    }

    const auto scroll = make<Scroll>();
    scroll->setSize(kScreen.width(), kScreen.height());
    scroll->_canScrollToX = false;
    scroll->setViewPort(content);
    addChild(scroll);
    on(PointerEvent::DoubleTap, this, [this] { ViewManager::removeView(this, ViewManager::Exit::AtOnce); });
    complate();
}
