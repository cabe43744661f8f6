// The two blocks of the lessons tab's on-demand page, kept so that the next visit shows them without asking again.
#pragma once

#include "platform/data/Value.h"

namespace DemandLessonData {

// The whole replies for the newest and the hottest lessons, in this order; empty until both have come.
inline Value::Items dataList;

// Notes on the detail that a cached lesson carries, if it has been opened, whether it is collected (1) or not (0).
void updateLessonCollection(int lessonId, int collection);
void cearCache();

} // namespace DemandLessonData
