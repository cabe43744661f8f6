/*
 * Registers the exam screens and enrols the class and exam data for clearing.
 */
#include "app/Wiring.h"

#include "account/LoginHooks.h"
#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerView.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/ExamResultView.h"
#include "exams/ShowImgView.h"
#include "exams/SureSubmitAnswerView.h"
#include "exams/UnsentAnswers.h"

void Wiring::exams() {
    ViewManager::registerViews<AnswerView, SureSubmitAnswerView, ShowImgView, ExamResultView>();
    ClearCache::add(ClassData::cearCache);
    ClearCache::add(ExamData::cearCache);
    // A hook, so that account code reaches the unsent answers without including an exams header.
    LoginHooks::forgetOtherStudents = UnsentAnswers::forgetOthers;
}
