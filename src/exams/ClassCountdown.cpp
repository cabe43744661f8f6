/*
 * Turns class-status replies into a single running countdown. Each reply starts the clock, but
 * only the first record of this lesson sets the time point; later ones just replace the stored
 * record.
 */
#include "exams/ClassCountdown.h"

#include "core/session/TimeManager.h"
#include "exams/LiveClass.h"
#include "platform/display/Stage.h"

ClassCountdown::ClassCountdown(ClassRecord record, Moment moment, Callback<int> onTick)
    : _record(std::move(record)), _moment(moment) {
    on(TimeManager::TIME_CHANGE, this,
       [onTick = std::move(onTick)](const Value &time) { onTick(time["show"].toInt()); });
    on(TimeManager::NEED_GET_TIME, this, &ClassCountdown::getClassData);
}

void ClassCountdown::getClassData() {
    stage().on(Stage::Activate, this, &ClassCountdown::getClassData);
    LiveClass::requestStatus({this, &ClassCountdown::onGetClassStatus});
}

void ClassCountdown::onGetClassStatus(const std::optional<ClassRecord> &record) {
    TimeManager::Start();
    if (!record || record->lessonId() != _record.lessonId())
        return;
    _record = *record;
    // `exchange` hands back the old flag, so this branch runs once, and a later record cannot move
    // the end.
    if (!std::exchange(_isCounting, true))
        TimeManager::setTimePoint((_record.*_moment)(), this);
}
