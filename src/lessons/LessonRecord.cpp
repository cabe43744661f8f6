/*
 * Reads lesson values out of the shared record and notes on it what the list and the detail pass
 * to each other.
 */
#include "lessons/LessonRecord.h"

#include "core/base/LanguageManager.h"
#include "platform/events/Clock.h"
#include "widgets/BaseText.h"

#include <cmath>

bool LessonRecord::hasStarted() const {
    return Clock::wallMs() >= startTime();
}

bool LessonRecord::hasEnded() const {
    return endTime() < Clock::wallMs();
}

// Widened to qint64 before subtracting so that the difference cannot overflow int: 30 seats with
// 12 left give "18/30".
QString LessonRecord::seatText() const {
    return QString("%1/%2").arg(qint64(seats()) - seatsLeft()).arg(seats());
}

QString LessonRecord::teacherLabel(NoName noName) const {
    const bool hasNone = noName == NoName::Empty ? teacherName().isEmpty() : _record["teacherName"].isNil();
    return hasNone ? LanguageManager::getString("TeacherListNewTeacherTxt") : teacherName();
}

// The first cut is kept on the shared record, so later calls get it back whatever format or width
// they pass.
QString LessonRecord::shortName(const TextFormat &format, qreal width, int dropped) const {
    if (!_record.has("short"))
        _record.set("short", firstLineOf(name(), format, width, dropped));
    return _record["short"].toText();
}

void LessonRecord::prepareDetail(const Opening &opening) const {
    _record.set("showType", opening.showType);
    _record.set("update", Value::function(opening.update));
    _record.set("hideNva", opening.hideNva);
}

// NaN would make each comparison with the clock false, hence 0.
double LessonRecord::number(const QString &key) const {
    const double number = _record[key].toNumber();
    return std::isfinite(number) ? number : 0;
}
