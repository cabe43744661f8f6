/*
 * Builds on the on-demand row by narrowing its tap limits, cutting the title to one line and
 * replacing the play count with the remembered one.
 */
#include "teachers/DemandLesson.h"

#include "core/base/qorin.h"
#include "core/shell/NavManager.h"

namespace {

constexpr qreal kTapUnits = 10;
constexpr qreal kTitleY = 52;
constexpr qreal kTeacherGap = 35;
constexpr qreal kPriceGap = 33;

} // namespace

DemandLesson::DemandLesson(std::shared_ptr<Memo> shown, Travel travel)
    : FastDemandLessonList(Separator::Top), _shown(std::move(shown)) {
    // The sideways limit is in screen pixels, so the 10 units are scaled first; the scroll limit
    // stays in units.
    setTapLimits({.sidewaysPixels = kTapUnits * qorin::ScaleX,
                  .scrollUnits = kTapUnits,
                  .countsFinger = travel == Travel::OfFinger,
                  .fromPress = true});
    stackLines(kTitleY, kTeacherGap, kPriceGap);
}

void DemandLesson::open(const DemandRecord &lesson, const QString &detailName) {
    lesson.setRead();
    lesson.setHideNav();
    NavManager::pushOverBar(detailName, lesson.value());
}

void DemandLesson::showList() {
    FastDemandLessonList::showList();
    title().setText(firstLineOf(DemandRecord(_data).name(), title().format(), title().boxSize().width(), 1));
    // A play counted on the detail screen shows only once the list is built again.
    plays().setText(_shown->of(_data, [this] { return plays().text(); }));
}
