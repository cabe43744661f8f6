// How scores and marks look on the screens of the review.
#pragma once

#include "exams/ExamQuestion.h"
#include "widgets/BaseText.h"

namespace ReviewLooks {

// "得分:87.5分", for a top bar.
[[nodiscard]] Ref<BaseText> scoreLabel(const QString &score);
// Blue for a right answer, else grey.
[[nodiscard]] QRgb numberColor(const ExamQuestion &question);

} // namespace ReviewLooks
