/*
 * Builds the row's parts once with blank texts and fills them from the current record each time
 * `showList` runs, so every field must be set there or a reused row would keep the last lesson's
 * value. The price sits on the row itself while the other parts belong to the sliding body. The
 * head's picture is fetched separately, through `loadPictures`.
 */
#include "review/FastReviewLessonList.h"

#include "classroom/OwnLessonCard.h"
#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(1080, 250);
constexpr qreal kHeadX = 32;
constexpr qreal kHeadSide = 170;
constexpr qreal kTextX = 234;
constexpr qreal kTitleY = 42;
constexpr qreal kTitleWidth = 0.65 * kSize.width();
constexpr qreal kTeacherWidth = 0.7 * kSize.width();
constexpr qreal kClockBottom = kSize.height() - 42;
constexpr qreal kClockGap = 15;
constexpr qreal kStartWidth = 300;
constexpr qreal kPriceWidth = 180;
constexpr qreal kPriceRight = 51;
constexpr int kPriceSize = 28;
constexpr int kTitleDropped = 2; // characters that make room for "..."

} // namespace

FastReviewLessonList::FastReviewLessonList()
    : DeletableRow(
        kSize, {.deleteKey = "MyMessageViewListDelTxt", .pressCloses = PressCloses::None, .sidewaysCancelsTap = false}),
      _price(make<BaseText>(" ", kPriceWidth, kPriceSize, C1, Align::Center)),
      _head(body().addAt<HeadPicture>({kHeadX, (kSize.height() - kHeadSide) / 2},
                                      HeadPictureOptions{.side = kHeadSide, .fetchesAtOnce = false})),
      _title(
          body().addAt<BaseText>({kTextX, kTitleY}, " ", kTitleWidth, F3, C2, Align::Left, TextOptions{.bold = true})),
      _teacher(body().addAt<BaseText>({kTextX, 0}, " ", kTeacherWidth, F4, C3)) {
    // Beneath the sliding parts: the delete area covers the price rather than pushing it aside.
    insertChild(0, _price);
    // 1080 - 51 - 180 puts the left edge at 849.
    _price->setX(kSize.width() - kPriceRight - kPriceWidth);
    _price->centreY(kSize.height());
    _teacher->centreY(kSize.height());
    buildStartLine();
}

// The text sets the height on which the clock is centred, and only then is the whole line moved,
// so that the clock's lower edge, not the text's, lands at 208. If the centred clock ended at 30,
// the line would go to 178.
void FastReviewLessonList::buildStartLine() {
    const auto line = Comm::keepAspect(body().addAt({kTextX, 0}), Qt::AlignLeft | Qt::AlignVCenter);
    const auto clock = line->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    _start = line->addAt<BaseText>({clock->right() + kClockGap, 0}, " ", kStartWidth, F5, C3);
    clock->centreY(_start->height());
    line->setY(kClockBottom - clock->bottom());
}

void FastReviewLessonList::showList() {
    const LessonRecord lesson(_data);
    const auto start = lesson.startTime() != 0 ? Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime) : "--";
    _head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    // Shortened by the title's own format and box width, so both must be those that it is drawn
    // with.
    _title->setText(lesson.shortName(_title->format(), _title->boxSize().width(), kTitleDropped));
    _title->setColor(lesson.isRead() ? C4 : C2);
    _teacher->setText(lesson.teacherLabel());
    _start->setText(start + ' ' + LanguageManager::getString("ReviewLessonScroe") + lesson.score());
    _price->setText(OwnLessonCard::priceText(lesson));
    // The price does not slide with the body, so it has to be hidden separately during editing.
    _price->setVisible(!isEditing());
}

void FastReviewLessonList::loadPictures() {
    _head->fetch();
}
