#include "teachers/TeacherRows.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/SubjectData.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kRowSize(qorin::AppWidth, 280);
constexpr qreal kTextX = 264;
constexpr qreal kStarsY = 190;
constexpr qreal kHeadSide = 200;
constexpr QPointF kHeadPos((kTextX - kHeadSide) / 2, (kRowSize.height() - kHeadSide) / 2);
// A followed teacher's row is a little narrower than the screen and stands one unit in from its left edge.
constexpr QSizeF kFollowedSize(1078, kRowSize.height());
constexpr qreal kFollowedX = 1;
// How far the parts of a followed teacher's row go as its delete area comes out, against the area's 240.
constexpr qreal kOpenHeadX = -200;
constexpr qreal kOpenTextX = 64;
constexpr qreal kDeleteWidth = 240;

// A record without a stage names none in the row, though the stage filter takes it for the first stage.
QString stageOf(const TeacherRecord &teacher) {
    return teacher.value().has("phaseId") ? teacher.stageName() : QString();
}

} // namespace

TeacherCard::TeacherCard(const Style &style)
    : _lineColor(style.lineColor),
      _head(addAt<HeadPicture>(kHeadPos, HeadPictureOptions{.side = kHeadSide, .fetchesAtOnce = false})),
      _name(addAt<BaseText>({kTextX, style.nameY}, "", style.nameWidth, style.nameSize, C2, Align::Left,
                            TextOptions{.bold = true, .ellipsis = true})),
      _line(addAt<BaseText>({kTextX, 0}, "", style.lineWidth, style.lineSize)),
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
    _line->setText(years + " " + stageOf(teacher) + " " + SubjectData::getNameByIdWithAll(teacher.subjectId()));
    _line->setColor(teacher.isRead() ? C4 : _lineColor);
    if (!teacher.isRead())
        _line->setColor(C10, 0, int(years.size()));
}

void TeacherCard::shift(qreal head, qreal texts) {
    _head->setX(kHeadPos.x() + head);
    for (const auto &text : {Ref<Node>(_name), Ref<Node>(_line), Ref<Node>(_rating)})
        text->setX(kTextX + texts);
}

FastTeacherList::FastTeacherList()
    : ListRow(kRowSize, Separator::None),
      _card(add<TeacherCard>(TeacherCard::Style{
          .nameSize = F2, .nameY = 40, .nameWidth = 816, .lineSize = F3, .lineWidth = 540, .lineColor = C4})) {}

void ShownHeads::fetchMissing() const {
    for (auto teacher = _sexes.cbegin(); teacher != _sexes.cend(); ++teacher) {
        if (!teacher.key().isEmpty() && HeadData::getHeadData(teacher.key()).isNull())
            HeadData::getHeadFromServer(teacher.key(), teacher.value());
    }
}

LikeTeacherList::LikeTeacherList(std::shared_ptr<ShownHeads> shown)
    : DeletableRow(
        kFollowedSize,
        {.separator = Separator::None, .deleteKey = "LikeTeacherListDelTxt", .pressCloses = PressCloses::All}),
      _shown(std::move(shown)),
      _card(body().add<TeacherCard>(TeacherCard::Style{
          .nameSize = F3, .nameY = 35, .nameWidth = 814, .lineSize = F4, .lineWidth = 814, .lineColor = C3})) {
    // The mark's frame is counter-scaled as the head is, so the mark stays on its corner.
    const auto frame = Comm::keepAspect(_card->addAt(kHeadPos));
    _newMark = frame->addChild(BaseBitMap::getBitMap("/res/global/ic_Tips.png"));
    const qreal radius = _newMark->width() / 2;
    frame->graphics().hitRect(QRectF(0, 0, kHeadSide, kHeadSide).adjusted(-radius, -radius, radius, radius));
    _newMark->setPos(kHeadSide - radius, -radius);
    _newMark->setName("newMark");
    setX(kFollowedX);
}

// The mark goes the whole way with the delete area; the head and the texts fall behind.
void LikeTeacherList::slid(qreal openness) {
    _card->shift(openness * (kOpenHeadX - kHeadPos.x() + kDeleteWidth),
                 openness * (kOpenTextX - kTextX + kDeleteWidth));
}

void LikeTeacherList::showList() {
    const TeacherRecord teacher(_data);
    _shown->add(teacher);
    _card->show(teacher);
    _newMark->setVisible(teacher.isNew());
}
