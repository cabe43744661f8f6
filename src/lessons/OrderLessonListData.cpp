/*
 * Keeps the timetable and the list position in memory for the whole process; setting the one
 * leaves the other as it is, and clearing resets both.
 */
#include "lessons/OrderLessonListData.h"

namespace {

// None means nothing is held, which differs from a held timetable without lessons.
std::optional<Value::Items> cachedTimetable;
double cachedPosition = 0;

} // namespace

void OrderLessonListData::setData(std::optional<Value::Items> timetable) {
    cachedTimetable = std::move(timetable);
}

const std::optional<Value::Items> &OrderLessonListData::getData() {
    return cachedTimetable;
}

void OrderLessonListData::setPos(double position) {
    cachedPosition = position;
}

double OrderLessonListData::getPos() {
    return cachedPosition;
}

void OrderLessonListData::cearCache() {
    cachedTimetable.reset();
    cachedPosition = 0;
}
