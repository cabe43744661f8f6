#include "review/FastReviewLessonList.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

FastReviewLessonList::FastReviewLessonList()
    : DeletableRow(OwnLessonCard::kSize, {.deleteKey = "MyMessageViewListDelTxt"}), _card(body().add<OwnLessonCard>()) {
}

void FastReviewLessonList::showList() {
    const LessonRecord lesson(_data);
    const auto start = lesson.startTime() != 0 ? Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime) : "--";
    _card->head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    _card->title->setText(lesson.name());
    _card->title->setColor(lesson.isRead() ? StyleConfig::C4 : StyleConfig::C2);
    _card->teacher->setText(lesson.teacherLabel());
    _card->start->setText(start + ' ' + LanguageManager::getString("ReviewLessonScroe") + lesson.score());
    _card->status->setText(OwnLessonCard::priceText(lesson));
    _card->status->setVisible(!isEditing());
}

void FastReviewLessonList::loadPictures() {
    _card->head->fetch();
}
