#include "teachers/LessonList.h"

LessonList::LessonList(std::shared_ptr<Memo> shown) : FastLessonList(Separator::Top), _shown(std::move(shown)) {
    setTapLimits({.countsFinger = true});
}

void LessonList::showList() {
    FastLessonList::showList();

    const LessonRecord lesson(_data);
    title().setText(firstLineOf(lesson.name(), title().format(), title().width(), 2));
    setDetailColor(lesson.isRead() ? StyleConfig::C4 : StyleConfig::C3);
}

Timetable::Status LessonList::status() const {
    return _shown->of(_data, [this] { return FastLessonList::status(); });
}
