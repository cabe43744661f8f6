#include "app/Wiring.h"

#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerView.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/ExamResultView.h"
#include "exams/ShowImgView.h"
#include "exams/SureSubmitAnswerView.h"

void Wiring::exams() {
    ViewManager::registerViews<AnswerView, SureSubmitAnswerView, ShowImgView, ExamResultView>();
    ClearCache::add(ClassData::cearCache);
    ClearCache::add(ExamData::cearCache);
}
