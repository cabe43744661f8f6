/*
 * Enrols three students of different depth: one with a full history, one with nothing beyond the
 * account, and a classmate with a shorter history. Each helper builds on the one before: the
 * account is copied first, then the fifth grader's profile, then bookings, submissions and
 * messages. Teachers, lessons and papers are looked up in the school on the way, so they must be
 * in place first. Times are counted back from the clock, so the history keeps its age whenever the
 * school is built.
 */
#include "platform/events/Clock.h"
#include "standin/school/Sample.h"
#include "standin/school/sample/Parts.h"

namespace standin::sample {
namespace {

// Takes fractions too: 0.5 is twelve hours ago and 0.01 about fourteen minutes.
double daysAgo(double days) {
    return Clock::wallMs() - days * kDay;
}

Student &enrol(School &school, const Account &account) {
    auto &added = school.enrol(account.account, account.password);
    added.name = account.name;
    added.phone = account.phone;
    added.payPassword = account.payPassword;
    added.coins = account.coins;
    return added;
}

Student &enrolFifthGrader(School &school, const Account &account) {
    auto &added = enrol(school, account);
    added.gradeId = 18;
    added.provinceId = "330000";
    added.cityId = "330100";
    added.districtId = "330106";
    added.schoolName = "青禾实验小学";
    added.birthday = daysAgo(11 * 365);
    added.registered = daysAgo(120);
    // Teachers use their index as portrait, so adding their number starts the students' portraits
    // past theirs.
    added.portrait = int(school.teachers.size() + school.students.size());
    return added;
}

// The single choice and the blanks are wrong, and the photo is left to the teacher: two questions earn marks.
Submission middlingSubmission(const Paper &paper) {
    const auto &questions = paper.questions;
    // Blanks are joined by "#@#", so an answer with two separators has three blanks and gets
    // "2#@#2#@#2". The paper needs at least four questions.
    const QStringList blanks(questions[2].answer.count("#@#") + 1, "2");
    // A right answer of A is turned into B, and anything else into A, so the choice is wrong
    // either way.
    return {.answers = {questions[0].answer == "A" ? "B" : "A", questions[1].answer, blanks.join("#@#"),
                        questions[3].answer, answerPhoto},
            .score = double(questions[1].score + questions[3].score)};
}

void attend(School &school, Student &attendee, const Lesson &lesson) {
    attendee.bookings.insert(lesson.id);
    attendee.submissions[lesson.id] = middlingSubmission(school.paperOf(lesson));
}

void addRegular(School &school) {
    auto &added = enrolFifthGrader(school, student);
    // Must come before the loop: attend() inserts into this set, and a later assignment would wipe
    // those entries.
    added.bookings = {currentClass, bookedLesson, bookedPaidLesson};
    for (const auto &lesson : school.lessons) {
        if (lesson.hasEnded())
            attend(school, added, lesson);
    }
    added.purchases = {{boughtDemand, daysAgo(2)}, {withdrawnDemand, daysAgo(60)}};
    added.collection = {{collectedDemand, daysAgo(1)}, {boughtDemand, daysAgo(3)}};
    // These accounts must exist in the teachers' table, because the result is dereferenced
    // unchecked.
    for (const auto *account : {"liwenbo", "zhangyaqin", "liujianguo"})
        added.follows.insert(school.teacher(account)->id);
    added.messages = {
        {9005, "上课提醒", "你预约的《分数应用题精讲》就要开始了，请准备好纸笔，按时进入课堂。", daysAgo(0.01)},
        {9004, "预约成功", "你已成功预约刘建国老师的《有趣的水循环》，开课前可以在课程详情里预习习题。", daysAgo(0.5)},
        {9003, "老师的讲解已上线", "《分数的意义和性质》的课堂讲解已经可以回放，别忘了看看做错的题。", daysAgo(0.9),
         true},
        {9002, "充值到账", "你的充值已经到账，可以用来预约直播课或购买点播课。", daysAgo(12), true},
        {9001, "欢迎加入",
         "欢迎你！这里有各科老师的直播课和点播课。先挑一节免费课试试吧，遇到问题可以随时通过意见反馈告诉我们。",
         daysAgo(120), true},
    };
}

void addClassmate(School &school) {
    auto &added = enrolFifthGrader(school, secondStudent);
    added.sex = 1;
    added.bookings = {currentClass};
    attend(school, added, *school.lesson(pastLesson));
    added.purchases = {{paidDemand, daysAgo(5)}};
    added.collection = {{freeDemand, daysAgo(4)}};
    added.follows = {teacher};
    added.messages = {{9101, "欢迎加入", "欢迎你！先挑一节免费课试试吧。", daysAgo(120)}};
}

} // namespace

// The order shows in the portraits, which depend on how many students the school already has.
void addStudents(School &school) {
    addRegular(school);
    enrol(school, freshStudent);
    addClassmate(school);
}

} // namespace standin::sample
