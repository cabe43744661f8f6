#include "lessons/DemandLessonData.h"

#include "lessons/DemandRecord.h"

void DemandLessonData::updateLessonCollection(int lessonId, int collection) {
    for (const auto &block : dataList) {
        for (const auto &lesson : block["list"].items()) {
            if (DemandRecord(lesson).lessonId() == lessonId)
                lesson["model"]["lessonInfo"].set("collction", collection);
        }
    }
}

void DemandLessonData::cearCache() {
    dataList.clear();
}
