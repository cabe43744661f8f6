/*
 * Switches the current paper and tidies it on the way in and out. Questions are shared objects, so
 * the numbering, the stripped blanks and the dropped clips show in every holder of the paper.
 */
#include "exams/ExamData.h"

#include <QRegularExpression>

Ref<ExamPaper> ExamData::Data;

namespace {

void dropIfShown(Ref<Clip> &clip) {
    // A clip without a parent stays with its question; one on show is forgotten first, then taken
    // off its parent.
    if (clip && clip->parent())
        std::exchange(clip, nullptr)->removeFromParent();
}

} // namespace

void ExamData::setData(Ref<ExamPaper> paper) {
    static const QRegularExpression tag("<[^>]*>");
    Data = std::move(paper);
    for (int index = 0; const auto &question : getQuestionList()) {
        question->index = index++;
        if (question->question_type != ExamQuestion::Type::FillIn)
            continue;
        // `<b>cat</b>` becomes `cat`.
        for (auto &blank : question->answers)
            blank.answer_context.remove(tag);
    }
}

QuestionList ExamData::getQuestionList() {
    return getExamData()->questions;
}

Ref<ExamPaper> ExamData::getExamData() {
    // The substitute is new on each call and is not stored, so changes to it are lost.
    return Data ? Data : make<ExamPaper>();
}

void ExamData::clearData() {
    for (const auto &question : getQuestionList()) {
        dropIfShown(question->pageClip);
        dropIfShown(question->pageClip1);
        question->dataClip.clear();
        question->dataClip_pad.clear();
    }
    Data = nullptr;
}

void ExamData::cearCache() {
    clearData();
}
