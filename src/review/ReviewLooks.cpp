/*
 * Builds the score label and picks the number colours that the review screens share.
 */
#include "review/ReviewLooks.h"

#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

using namespace StyleConfig;
using LanguageManager::getString;

Ref<BaseText> ReviewLooks::scoreLabel(const QString &score) {
    return make<BaseText>(getString("ReviewLessonScroe") + ':' + score + getString("unitScore"), BaseText::kFit, F2, C2,
                          Align::Right);
}

// Marking leaves an unanswered question not right, so it looks like a wrong one.
QRgb ReviewLooks::numberColor(const ExamQuestion &question) {
    return question.right ? C1 : C4;
}
