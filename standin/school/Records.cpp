/*
 * Turns the school's data into the named fields of the replies. The course records are built in
 * layers: courseRecord() holds what all courses share, liveRecord() adds what live lessons share,
 * and the public functions add the rest through extended(). Replies differ in how they name and
 * write the same thing, so times appear as plain milliseconds, as a record or as text, and a field
 * name may carry another meaning in another record. Papers come in two forms, of which the legacy
 * one brings its clips and the student's answers along.
 */
#include "standin/school/Records.h"

#include "platform/data/Json.h"
#include "standin/Reply.h"
#include "standin/school/Clips.h"

#include <QDateTime>

#include <ranges>

namespace standin {
namespace {

// Writes into the record it is given, since set() works through a const reference, and returns
// that record. Callers pass one they have just built, so nobody else is holding it.
Value extended(const Value &record, Members members) {
    for (const auto &[key, value] : members)
        record.set(key, value);
    return record;
}

// Joins the course with facts about its teacher. `teacherSubjectId` is the teacher's own subject;
// that of the course is added by the callers. The explained questions go in as JSON text, not as a
// list.
Value courseRecord(School &school, const Course &course) {
    const auto &teacher = school.teacherOf(course);
    return Value::record({
        {"id", course.id},
        {"lessonId", course.id},
        {"examId", course.paperId},
        {"price", course.price},
        {"courseIntroduction", course.introduction},
        {"explainedQuestions", Json::text(Value::listOf(course.explainedQuestions))},
        {"member_id", teacher.memberId},
        {"sex", teacher.sex},
        {"yearsOfTeaching", teacher.yearsOfTeaching},
        {"phaseId", teacher.phaseId},
        {"teacherSubjectId", teacher.subjectId},
        {"schoolName", teacher.schoolName},
    });
}

// Leaves out grade, subject and times, because lessonRecord() and bookedLessonRecord() name or
// write them differently.
Value liveRecord(School &school, const Lesson &lesson) {
    return extended(courseRecord(school, lesson), {{"examName", lesson.name},
                                                   {"account", school.teacherOf(lesson).account},
                                                   {"classSize", lesson.seats},
                                                   {"rateStars", lesson.stars}});
}

// Lists the possible answers, each flagged as right or wrong. Questions of other kinds without
// options yield an empty list.
Value optionRecords(const Question &question) {
    auto options = Value::list();
    // The letter comes from the list's size before the push: the first entry is "A", the next "B".
    const auto add = [&](const QString &text, bool isRight) {
        options.push(Value::record(
            {{"answer_id", optionLetter(options.size())}, {"answer_context", text}, {"right_flag", int(isRight)}}));
    };
    // There are no stored options for this type, so the two are made up here: with the answer "Y",
    // A is right and B is wrong.
    if (question.type == QuestionType::TrueFalse) {
        add("对", question.answer == "Y");
        add("错", question.answer == "N");
    } else if (question.type == QuestionType::FillIn) {
        // Each blank becomes an entry of its own, and all are right: "3#@#5" gives A with 3 and B
        // with 5.
        for (const auto &blank : question.answer.split("#@#"))
            add("<p>" + blank + "</p>", true);
    }
    // The size is read before add() pushes, so the letter looked for is the one this option is
    // about to get. With "A,C" the first and third options are right.
    for (const auto &option : question.options)
        add("<p>" + option.toHtmlEscaped() + "</p>", question.answer.contains(optionLetter(options.size())));
    return options;
}

// The older numbering: true or false changes from 4 to 1, single choice from 1 to 2, and multiple
// choice from 2 to 4. Blanks and photos keep 3 and 5.
int legacyType(QuestionType type) {
    switch (type) {
    case QuestionType::TrueFalse: return 1;
    case QuestionType::Single: return 2;
    case QuestionType::Multiple: return 4;
    default: return int(type);
    }
}

} // namespace

// Counts from the Unix epoch and shows local time; fractions of a second are lost.
QString dateTimeText(double ms) {
    return QDateTime::fromMSecsSinceEpoch(qint64(ms)).toString("yyyy-MM-dd HH:mm:ss");
}

Value timeRecord(double ms) {
    return Value::record({{"time", ms}});
}

// `appointSize` means the seats still free here: with 50 seats and 12 taken it is 38. The times
// are plain milliseconds.
Value lessonRecord(School &school, const Lesson &lesson) {
    return extended(liveRecord(school, lesson), {{"teacherName", school.teacherOf(lesson).name},
                                                 {"lessonGradeId", lesson.gradeId},
                                                 {"lessonSubjectId", lesson.subjectId},
                                                 {"appointSize", lesson.seats - school.seatsTaken(lesson)},
                                                 {"startTime", lesson.start},
                                                 {"endTime", lesson.end},
                                                 {"operationTime", lesson.published}});
}

// Here `appointSize` means the seats taken, so the same lesson reports 12 where lessonRecord()
// reports 38. The times are wrapped by timeRecord().
Value bookedLessonRecord(School &school, const Lesson &lesson, const Student &student) {
    const auto &teacher = school.teacherOf(lesson);
    // A student who has handed in nothing has no entry and gets the score 0, the same as for a
    // submission worth nothing.
    const auto submission = student.submissions.find(lesson.id);
    return extended(liveRecord(school, lesson),
                    {{"realName", teacher.name},
                     {"gradeId", lesson.gradeId},
                     {"subjectId", lesson.subjectId},
                     {"appointSize", school.seatsTaken(lesson)},
                     {"score", submission == student.submissions.end() ? 0 : submission->second.score},
                     {"startTime", timeRecord(lesson.start)},
                     {"endTime", timeRecord(lesson.end)},
                     {"createTime", timeRecord(lesson.published)},
                     {"operationTime", timeRecord(lesson.published)},
                     {"registerTime", timeRecord(teacher.registered)}});
}

// `student` may be null; it is tested before each use, so `bought` and `collction` are then 0. The
// stars are the teacher's, unlike those of a live lesson, and the dates are text.
Value demandRecord(School &school, const DemandLesson &lesson, const Student *student) {
    const auto &teacher = school.teacherOf(lesson);
    return extended(courseRecord(school, lesson), {{"lessonName", lesson.name},
                                                   {"teacherAccount", teacher.account},
                                                   {"teacherId", teacher.id},
                                                   {"teacherName", teacher.name},
                                                   {"memberId", teacher.memberId},
                                                   {"rateStars", teacher.stars},
                                                   {"gradeId", lesson.gradeId},
                                                   {"subjectId", lesson.subjectId},
                                                   {"lessonMinutes", lesson.minutes},
                                                   {"saleSum", lesson.plays},
                                                   {"sales", int(lesson.isPublic)},
                                                   {"bought", int(student && student->hasBought(lesson.id))},
                                                   {"collction", int(student && student->hasCollected(lesson.id))},
                                                   {"operationTime", dateTimeText(lesson.published)},
                                                   {"createTime", dateTimeText(lesson.published)}});
}

// The number of fans goes out under two names, and the styles are joined by commas into one text.
Value teacherRecord(const School &school, const Teacher &teacher) {
    return Value::record({
        {"accountId", teacher.id},
        {"account", teacher.account},
        {"realName", teacher.name},
        {"member_id", teacher.memberId},
        {"sex", teacher.sex},
        {"phaseId", teacher.phaseId},
        {"subjectId", teacher.subjectId},
        {"yearsOfTeaching", teacher.yearsOfTeaching},
        {"rateStars", teacher.stars},
        {"fanNumber", school.fansOf(teacher)},
        {"attentCount", school.fansOf(teacher)},
        {"provinceId", teacher.provinceId},
        {"cityId", teacher.cityId},
        {"schoolName", teacher.schoolName},
        {"creationTime", dateTimeText(teacher.registered)},
        {"selfStyle", teacher.styles.join(',')},
        {"selfIntro", teacher.introduction},
    });
}

// Carries only types, scores and answers. The wording and figures are not in it; questionClip()
// draws those.
Value paperRecord(const Paper &paper) {
    const auto questions = Value::list();
    for (const auto &question : paper.questions) {
        questions.push(Value::record({{"question_id", question.id},
                                      {"question_type", int(question.type)},
                                      {"question_score", question.score},
                                      {"answers", optionRecords(question)}}));
    }
    return Value::record({{"paper_name", paper.name}, {"question_count", questions.size()}, {"questions", questions}});
}

Value legacyPaperRecord(const Paper &paper, const Submission &submission) {
    const auto questions = Value::list();
    for (const auto &question : paper.questions) {
        // The list's size before the push is the number of questions done, so adding 1 gives the
        // position, counted from 1. The phone layout is used for whoever asks.
        const auto clip = questionClip(question, questions.size() + 1, Layout::Phone);
        // Blanks are separated differently here: "3#@#5" becomes "3;5". The replacement works on a
        // copy, so the paper keeps its own form.
        questions.push(Value::record({{"id", question.id},
                                      {"type", legacyType(question.type)},
                                      {"grade", question.score},
                                      {"answerCorrect", QString(question.answer).replace("#@#", ";")},
                                      {"dataSwf", Value::listOf(clip)}}));
    }
    return Value::record(
        {{"examName", paper.name}, {"questions", questions}, {"answers", answerRecords(paper, submission)}});
}

// Pairs answers with questions by position, so a submission must list them in the paper's order.
Value answerRecords(const Paper &paper, const Submission &submission) {
    auto records = Value::list();
    // Stops at the shorter of the two: five questions with three answers give three records. The
    // size of `records` before each push is the index of the answer that belongs to the question.
    for (const auto &question : paper.questions | std::views::take(submission.answers.size()))
        records.push(Value::record({{"questionId", question.id}, {"answer", submission.answers[records.size()]}}));
    return records;
}

} // namespace standin
