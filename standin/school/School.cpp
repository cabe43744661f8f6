/*
 * Answers questions about the school by searching its lists from the front. The look-ups point
 * into the school's own deques, so a change made through them changes the school itself. Seats and
 * fans are counted anew on each call from the students' own sets, so a booking or a follow is
 * stored in one place only. Sessions are kept apart from the people, in a map by token.
 */
#include "standin/school/School.h"

#include "platform/events/Clock.h"
#include "standin/Fields.h"

#include <QUuid>

namespace standin {
namespace {

constexpr int kFirstAccountId = 50001;
constexpr int kFirstStudentId = 70001;
constexpr int kFirstMemberId = 26100001;

// Gives the first match, so a duplicate further down is not found. `member` points to the field to
// compare, and a const list gives a const pointer.
template <class List, class Key, class Member>
auto *findBy(List &list, const Key &key, Member member) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

bool Student::hasBought(int lessonId) const {
    return findBy(purchases, lessonId, &Acquisition::lessonId) != nullptr;
}

bool Student::hasCollected(int lessonId) const {
    return findBy(collection, lessonId, &Acquisition::lessonId) != nullptr;
}

bool Lesson::hasStarted() const {
    return Clock::wallMs() >= start;
}

bool Lesson::hasEnded() const {
    return Clock::wallMs() >= end;
}

Student *School::student(int id) {
    return findBy(students, id, &Student::id);
}

Student *School::student(const QString &account) {
    return findBy(students, account, &Student::account);
}

Teacher *School::teacher(int id) {
    return findBy(teachers, id, &Teacher::id);
}

Teacher *School::teacher(const QString &account) {
    return findBy(teachers, account, &Teacher::account);
}

// Students go first: an account name in both lists would give the student.
Person *School::person(const QString &account) {
    Person *found = student(account);
    return found ? found : teacher(account);
}

Lesson *School::lesson(int id) {
    return findBy(lessons, id, &Lesson::id);
}

DemandLesson *School::demandLesson(int id) {
    return findBy(demandLessons, id, &DemandLesson::id);
}

Course *School::course(int id) {
    Course *found = lesson(id);
    return found ? found : demandLesson(id);
}

// A course may carry either id, and `paperOf` comes through here, so both lead to the same paper.
Paper *School::paper(const QString &id) {
    auto *found = findBy(papers, id, &Paper::id);
    return found ? found : findBy(papers, id, &Paper::legacyId);
}

Teacher &School::teacherOf(const Course &course) {
    return known(teacher(course.teacherId));
}

Paper &School::paperOf(const Course &course) {
    return known(paper(course.paperId));
}

int School::seatsTaken(const Lesson &lesson) const {
    const auto hasSeat = [&](const Student &student) { return student.bookings.contains(lesson.id); };
    return lesson.otherBookings + int(std::ranges::count_if(students, hasSeat));
}

int School::fansOf(const Teacher &teacher) const {
    const auto follows = [&](const Student &student) { return student.follows.contains(teacher.id); };
    return teacher.otherFans + int(std::ranges::count_if(students, follows));
}

std::vector<Lesson *> School::bookedLessons(const Student &student) {
    std::vector<Lesson *> booked;
    for (auto &lesson : lessons) {
        if (student.bookings.contains(lesson.id))
            booked.push_back(&lesson);
    }
    // Lessons that start together keep their order in the timetable.
    std::ranges::stable_sort(booked, {}, &Lesson::start);
    return booked;
}

Lesson *School::nextLesson(const Student &student) {
    const auto booked = bookedLessons(student);
    // The list is sorted by start, so the one found may already be running.
    const auto next = std::ranges::find_if_not(booked, &Lesson::hasEnded);
    return next == booked.end() ? nullptr : *next;
}

Student &School::enrol(const QString &account, const QString &password) {
    // Taken before the list grows: after three students the new one gets 50004, 70004 and
    // "26100004". The ids stay unique only while nobody is removed from the list.
    const int index = int(students.size());
    auto &student = students.emplace_back();
    student.id = kFirstAccountId + index;
    student.studentId = kFirstStudentId + index;
    student.memberId = QString::number(kFirstMemberId + index);
    student.account = account;
    student.password = password;
    student.registered = Clock::wallMs();
    student.isPupil = true;
    return student;
}

QString School::signIn(int accountId) {
    auto token = QUuid::createUuid().toString(QUuid::Id128);
    _sessions[token] = {.accountId = accountId};
    return token;
}

// Finds expired sessions too, so the caller has to look at `isExpired`; null means that the token
// is unknown.
const Session *School::session(const QString &token) const {
    const auto found = _sessions.find(token);
    return found == _sessions.end() ? nullptr : &found->second;
}

void School::expireSessions() {
    for (auto &[token, session] : _sessions)
        session.isExpired = true;
}

} // namespace standin
