/*
 * Builds a full-width row from a teacher's summary, with all measures taken from the layout passed
 * in. The constructor places the head picture, the block of text lines and the arrow, each centred
 * on the layout's height. Presses redraw the background, and a click runs the summary's callback.
 */
#include "lessons/TeacherStrip.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"
#include "widgets/Pressable.h"
#include "widgets/StarBox.h"

namespace {

constexpr qreal kTextWidth = 730;
constexpr qreal kGenderGap = 14;

Ref<Node> makeNameLine(const TeacherSummary &teacher) {
    auto line = make<Node>();
    line->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    const auto name = line->add<BaseText>(teacher.nameLine, kTextWidth, StyleConfig::F3, StyleConfig::C2, Align::Left,
                                          TextOptions{.ellipsis = true});
    if (teacher.showsGender) {
        const auto icon = line->addChild(BaseBitMap::getBitMap(teacher.sex == 0 ? "/res/global/ic_gender_boy.png"
                                                                                : "/res/global/ic_gender_girl.png"));
        // Room for the icon is taken from the name, so the line stays within 730. With an icon 40
        // wide the name gets 676.
        name->setWidth(kTextWidth - icon->width() - kGenderGap);
        // The icon follows the text, not its box: a name 500 wide puts it at 514, and one too long
        // to fit puts it at 690, ending at 730.
        icon->setX(std::min(name->textWidth(), name->width()) + kGenderGap);
        icon->centreY(name->height());
    }
    return line;
}

} // namespace

// The layout is stored first, since draw and addLines read it from the member.
TeacherStrip::TeacherStrip(const TeacherSummary &teacher, TeacherStripLayout layout) : _layout(std::move(layout)) {
    setName("teacher");
    // The pictures and texts take no input, so a tap on them counts as a tap on the strip.
    setChildrenTakeInput(false);
    draw(false);

    const auto head = addAt<HeadPicture>({_layout.headLeft, 0});
    head->setAccount(teacher.account, teacher.sex);
    head->centreY(_layout.height);
    addLines(teacher);
    const auto arrow = addChild(BaseBitMap::icon(_layout.arrowPicture));
    arrow->setScale(_layout.arrowScale);
    arrow->setX(qorin::AppWidth - _layout.arrowMargin - arrow->width());
    arrow->centreY(_layout.height);

    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
    // Copies the callback, because the summary is only a reference and may be gone by the time of
    // a tap.
    on(PointerEvent::Click, this, [onTap = teacher.onTap] { onTap(); });
}

void TeacherStrip::addLines(const TeacherSummary &teacher) {
    const auto lines = addAt({_layout.textLeft, 0});
    const auto name = lines->addChild(makeNameLine(teacher));
    const auto info =
        lines->addAt<BaseText>({0, name->bottom() + _layout.lineGap}, teacher.infoLine, kTextWidth, _layout.infoSize,
                               StyleConfig::C3, Align::Left, TextOptions{.ellipsis = true});
    // Tests for a value, not for its size: a rating of 0 still gets its line.
    if (teacher.stars)
        lines->addAt<StarBox>({0, info->bottom() + _layout.lineGap}, *teacher.stars);
    // Centred only after the last line is in, as the height of the block depends on whether there
    // are stars.
    lines->centreY(_layout.height);
}

void TeacherStrip::draw(bool pressed) {
    // The released strip fills the same rectangle with 0 in place of 1, so both states cover the
    // same area.
    graphics().clear().fillRect({0, 0, qorin::AppWidth, _layout.height}, StyleConfig::C7, pressed ? 1 : 0);
}
