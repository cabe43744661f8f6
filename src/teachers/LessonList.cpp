#include "teachers/LessonList.h"

namespace {

constexpr auto kStatusKey = "shownStatus";

} // namespace

LessonList::LessonList() : FastLessonList(Separator::Top) {
    setTapLimits({.countsFinger = true});
}

void LessonList::forgetStatus(const Value &lesson) {
    lesson.remove(kStatusKey);
}

void LessonList::showList() {
    if (!_data.has(kStatusKey))
        _data.set(kStatusKey, Value::object(FastLessonList::status()));
    FastLessonList::showList();

    const LessonRecord lesson(_data);
    title().setText(firstLineOf(lesson.name(), title().format(), title().width(), 2));
    setDetailColor(lesson.isRead() ? StyleConfig::C4 : StyleConfig::C3);
}

Timetable::Status LessonList::status() const {
    return _data[kStatusKey].as<Timetable::Status>();
}
