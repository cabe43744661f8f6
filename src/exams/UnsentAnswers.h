// Keeps what a student has answered, photos included, until the service has accepted it. A lost classroom link has the
// paper loaded anew, and this is how the answers get into the new one. The answers outlive a login of the same student,
// so that a session that ends during the paper costs the student nothing; another student's login ends them.
#pragma once

#include "exams/ClassRecord.h"
#include "exams/ExamQuestion.h"

namespace UnsentAnswers {

// Gives the questions the answers that were kept for this account, lesson and paper, and from now on keeps theirs.
void track(const ClassRecord &record, const QuestionList &questions);
void drop(const ClassRecord &record);
// Lets go of what was kept for any account but the one logged in now.
void forgetOthers();

} // namespace UnsentAnswers
