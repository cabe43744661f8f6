#include "ondemand/CollectionLessonView.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "lessons/DemandLessonData.h"

namespace {

constexpr int kPageSize = 6;

} // namespace

CollectionLessonView::CollectionLessonView(Value param)
    : SavedLessonsView(ModName, std::move(param),
                       {.titleKey = "myshoucang",
                        .emptyKey = "NoCollectionLesson",
                        .emptiedKey = "NoCollectionLesson",
                        .marksFile = ClientDataManager::KeyColllection}) {}

HttpManager::Request CollectionLessonView::pageRequest(int startIndex) const {
    return {
        .url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/collection/list",
        .param = Value::record({
            {"accountID", AccountData::accountID()},
            {"studentId", AccountData::accountID()},
            {"startIndex", startIndex},
            {"endIndex", kPageSize}, // a count, despite its name
            {"searchStr", searchText()},
        }),
        .msgNo = ApiConfig::COLLECTION_LESSONLIST_RESULT,
    };
}

Value::Items CollectionLessonView::lessonsOf(const Value &reply) const {
    auto records = reply["list"].items();
    std::ranges::for_each(records, SavedLesson::fromCollection);
    return records;
}

HttpManager::Request CollectionLessonView::removeRequest(const QString &lessonIds) const {
    return {
        .url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/collection/remove",
        .param = Value::record({
            {"lessonIds", lessonIds},
            {"studentId", AccountData::accountID()},
            {"accountId", AccountData::accountID()},
        }),
    };
}

void CollectionLessonView::open(const SavedLesson &lesson) {
    _detailItem = lesson.value();
    lesson.setOnBack({this, &CollectionLessonView::delteFromDetail});
    SavedLessonsView::open(lesson);
}

void CollectionLessonView::drop(const Value::Items &records) {
    for (const auto &record : records)
        DemandLessonData::updateLessonCollection(SavedLesson(record).lessonId(), 0);
    SavedLessonsView::drop(records);
}
