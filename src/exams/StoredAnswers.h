// The answers that the service holds of the student's paper in a lesson.
#pragma once

#include "platform/data/Value.h"

namespace StoredAnswers {

// Gives the list [{questionId, answer}]. A failure shows the network alert and gives nothing.
void fetch(const Value &lessonId, const Callback<const Value &> &done);

} // namespace StoredAnswers
