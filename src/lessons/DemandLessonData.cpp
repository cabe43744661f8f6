/*
 * Writes a changed collection mark into the cached replies, and empties the cache, after which
 * DemandPage::load() asks the service again.
 */
#include "lessons/DemandLessonData.h"

#include "lessons/DemandRecord.h"

// The same lesson can stand in both blocks, so each is searched.
void DemandLessonData::updateLessonCollection(int lessonId, int collection) {
    // The first of the lesson's items in each block.
    for (const auto &block : dataList) {
        const auto lessons = block["list"].items();
        const auto lesson = std::ranges::find_if(
            lessons, [lessonId](const Value &item) { return DemandRecord(item).lessonId() == lessonId; });
        if (lesson != lessons.end())
            (*lesson)["model"]["lessonInfo"].set("collction", collection);
    }
}

void DemandLessonData::cearCache() {
    dataList.clear();
}
