// The ids of the live lessons that the student has booked.
#pragma once

#include "core/net/HttpManager.h"
#include "platform/data/Value.h"

#include <QList>

namespace MyOrderedLessonData {

// Replaces the ids by the `lessonId` of each record.
void SetData(const Value &bookings);
// These two also set and take away the lesson's new mark.
void AddLesson(int lessonId);
void CancelLesson(int lessonId);

[[nodiscard]] bool isOrdered(int lessonId);
[[nodiscard]] QList<int> getOrderedLessonIds();
void cearCache();

// The request that asks the service which lessons the student has booked; its reply holds them in `jsonData.list`.
[[nodiscard]] HttpManager::Request fetchRequest();

} // namespace MyOrderedLessonData
