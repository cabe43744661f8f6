/*
 * Builds the header once from the record: the head picture on the left and a column of text beside
 * it. Each line is placed from the bottom of the one above, so a change in one line's height moves
 * those below. Nothing is updated later; a changed record needs a new header.
 */
#include "teachers/TeacherHeader.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "teachers/TeacherRating.h"
#include "widgets/HeadPicture.h"

using namespace StyleConfig;

namespace {

constexpr QPointF kHeadPos(50, 70);
constexpr QPointF kTextPos(260, 62);
// The column runs from x 260 to 40 short of the right edge.
constexpr qreal kTextWidth = qorin::AppWidth - kTextPos.x() - 40;
constexpr qreal kYearsGap = 32;
constexpr qreal kIconGap = 20;
constexpr qreal kLineGap = 32;

// A long name gives way to what follows it.
Ref<Node> nameLine(const TeacherRecord &teacher) {
    auto line = Comm::keepAspect(make<Node>(), Qt::AlignLeft | Qt::AlignVCenter);
    const auto years = line->add<BaseText>(teacher.yearsText(), BaseText::kFit, F1, C2);
    const auto icon = line->addChild(
        BaseBitMap::getBitMap(teacher.sex() == 0 ? "/res/global/ic_gender_boy.png" : "/res/global/ic_gender_girl.png"));
    // The years and the icon are measured first because they keep their full width; the name gets
    // what is left.
    const qreal room = kTextWidth - kYearsGap - years->width() - kIconGap - icon->width();
    const auto name = line->add<BaseText>(teacher.realName(), room, F1, C2, Align::Left, TextOptions{.ellipsis = true});
    // Follows the visible text, not the box. With a room of 400, a name 150 wide puts the years at
    // 182, and one of 600 is cut and puts them at 432.
    years->setX(std::min(name->textWidth(), room) + kYearsGap);
    icon->setX(years->right() + kIconGap);
    icon->centreY(name->height());
    return line;
}

} // namespace

TeacherHeader::TeacherHeader(const TeacherRecord &teacher, const QString &account) {
    const auto head = addAt<HeadPicture>(kHeadPos);
    head->setAccount(account, teacher.sex());

    const auto name = addChild(nameLine(teacher));
    name->setPos(kTextPos);
    const auto stageLine = addAt<BaseText>({kTextPos.x(), name->bottom() + kLineGap}, teacher.stageLine(), kTextWidth,
                                           F4, C3, Align::Left, TextOptions{.ellipsis = true});
    addAt<TeacherRating>({kTextPos.x(), stageLine->bottom() + kLineGap}, F5)
        ->show(teacher.rateStars(), teacher.attentCount());
}
