#include "lessons/TeacherStrip.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"
#include "widgets/Pressable.h"
#include "widgets/StarBox.h"

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kTextLeft = 254;
constexpr qreal kTextWidth = 730;
constexpr qreal kLineGap = 16;
constexpr qreal kGenderGap = 14;

Ref<Node> makeNameLine(const TeacherSummary &teacher) {
    auto line = make<Node>();
    line->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    const qreal width = BaseText::spanning(kTextWidth);
    const auto name = line->add<BaseText>(teacher.nameLine, width, StyleConfig::F3, StyleConfig::C2, Align::Left,
                                          TextOptions{.ellipsis = true});
    if (teacher.showsGender) {
        const auto icon = line->addChild(BaseBitMap::getBitMap(teacher.sex == 0 ? "/res/global/ic_gender_boy.png"
                                                                                : "/res/global/ic_gender_girl.png"));
        name->setWidth(width - icon->width() - kGenderGap);
        icon->setX(std::min(name->textWidth(), name->width()) + kGenderGap);
        icon->centreY(name->height());
    }
    return line;
}

} // namespace

TeacherStrip::TeacherStrip(const TeacherSummary &teacher) {
    setName("teacher");
    setChildrenTakeInput(false);
    draw(false);

    const auto head = addAt<HeadPicture>({kMargin, 0});
    head->setAccount(teacher.account, teacher.sex);
    head->centreY(kHeight);
    addLines(teacher);
    const auto arrow = addChild(BaseBitMap::icon("/res/global/ic_forward_n.png"));
    arrow->setX(qorin::AppWidth - kMargin - arrow->width());
    arrow->centreY(kHeight);

    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
    on(PointerEvent::Click, this, [onTap = teacher.onTap] { onTap(); });
}

void TeacherStrip::addLines(const TeacherSummary &teacher) {
    const auto lines = addAt({kTextLeft, 0});
    const auto name = lines->addChild(makeNameLine(teacher));
    const auto info =
        lines->addAt<BaseText>({0, name->bottom() + kLineGap}, teacher.infoLine, BaseText::spanning(kTextWidth),
                               StyleConfig::F4, StyleConfig::C3, Align::Left, TextOptions{.ellipsis = true});
    if (teacher.stars)
        lines->addAt<StarBox>({0, info->bottom() + kLineGap}, *teacher.stars);
    lines->centreY(kHeight);
}

void TeacherStrip::draw(bool pressed) {
    graphics().clear().fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C7, pressed ? 1 : 0);
}
