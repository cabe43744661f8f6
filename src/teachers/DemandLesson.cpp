#include "teachers/DemandLesson.h"

#include "core/base/qorin.h"
#include "core/shell/NavManager.h"

namespace {

constexpr qreal kTapUnits = 10;

} // namespace

DemandLesson::DemandLesson() : FastDemandLessonList(Separator::Top) {
    setTapLimits({.sidewaysPixels = kTapUnits * qorin::ScaleX, .scrollUnits = kTapUnits, .countsFinger = true});
}

void DemandLesson::open(const DemandRecord &lesson, const QString &detailName) {
    lesson.setRead();
    lesson.setHideNav();
    NavManager::pushOverBar(detailName, lesson.value());
}

void DemandLesson::showList() {
    FastDemandLessonList::showList();
    title().setText(firstLineOf(DemandRecord(_data).name(), title().format(), title().width(), 1));
}
