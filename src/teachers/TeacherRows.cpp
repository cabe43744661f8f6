#include "teachers/TeacherRows.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/SubjectData.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kRowSize(qorin::AppWidth, 280);
constexpr qreal kTextX = 264;
constexpr qreal kTextWidth = kRowSize.width() - kTextX - 40;
constexpr qreal kNameY = 44;
constexpr qreal kStarsY = 196;
constexpr qreal kHeadSide = 200;
constexpr QPointF kHeadPos((kTextX - kHeadSide) / 2, (kRowSize.height() - kHeadSide) / 2);

} // namespace

TeacherCard::TeacherCard(const Style &style)
    : _lineColor(style.lineColor),
      _head(addAt<HeadPicture>(kHeadPos, HeadPictureOptions{.side = kHeadSide, .fetchesAtOnce = false})),
      _name(addAt<BaseText>({kTextX, kNameY}, "", kTextWidth, style.nameSize, C2, Align::Left,
                            TextOptions{.bold = true, .ellipsis = true})),
      _line(addAt<BaseText>({kTextX, 0}, "", kTextWidth, style.lineSize)),
      _rating(addAt<TeacherRating>({kTextX, kStarsY}, F7)) {
    _line->centreY(kStarsY - _name->bottom(), _name->bottom());
    setTouchable(false);
}

void TeacherCard::show(const TeacherRecord &teacher) {
    _head->setAccount(teacher.account(), teacher.sex());
    _name->setText(teacher.shownName());
    _name->setColor(teacher.isRead() ? C4 : C2);
    _rating->show(teacher.rateStars(), teacher.fanNumber());

    const auto years = teacher.yearsText();
    _line->setText(
        (years + " " + teacher.stageName() + " " + SubjectData::getNameByIdWithAll(teacher.subjectId())).simplified());
    _line->setColor(teacher.isRead() ? C4 : _lineColor);
    if (!teacher.isRead())
        _line->setColor(C10, 0, int(years.size()));
}

FastTeacherList::FastTeacherList()
    : ListRow(kRowSize, Separator::None),
      _card(add<TeacherCard>(TeacherCard::Style{.nameSize = F2, .lineSize = F3, .lineColor = C4})) {}

LikeTeacherList::LikeTeacherList()
    : DeletableRow(
        kRowSize,
        {.separator = Separator::None, .deleteKey = "LikeTeacherListDelTxt", .pressCloses = PressCloses::All}),
      _card(body().add<TeacherCard>(TeacherCard::Style{.nameSize = F3, .lineSize = F4, .lineColor = C3})) {
    // The mark's frame is counter-scaled as the head is, so the mark stays on its corner.
    const auto frame = Comm::scaleToSmallSize(_card->addAt(kHeadPos));
    _newMark = frame->addChild(BaseBitMap::getBitMap("/res/global/ic_Tips.png"));
    const qreal radius = _newMark->width() / 2;
    frame->graphics().hitRect(QRectF(0, 0, kHeadSide, kHeadSide).adjusted(-radius, -radius, radius, radius));
    _newMark->setPos(kHeadSide - radius, -radius);
    _newMark->setName("newMark");
}

void LikeTeacherList::showList() {
    const TeacherRecord teacher(_data);
    _card->show(teacher);
    _newMark->setVisible(teacher.isNew());
}
