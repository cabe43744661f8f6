// Everything that the service knows, as plain data that routes and tests read and change freely. Times are epoch
// milliseconds. Adding to a list leaves references to its other entries valid.
#pragma once

#include "standin/school/Paper.h"

#include <QHash>

#include <deque>
#include <map>
#include <set>

namespace standin {

inline constexpr double kMinute = 60'000;
inline constexpr double kHour = 60 * kMinute;
inline constexpr double kDay = 24 * kHour;

struct Subject {
    int id = 0;
    QString name;
};

struct Grade {
    int id = 0;
    QString name;
    std::vector<int> subjectIds;
};

struct Person {
    int id = 0; // the account id
    QString account;
    QString password;
    QString name;
    int sex = 0; // 0 male, 1 female
    QString memberId;
    QString provinceId; // six-digit division codes
    QString cityId;
    QString schoolName;
    double registered = 0;
    int portrait = -1;    // which of the drawn heads is theirs; -1: none
    bool isPupil = false; // drawn as a child in school uniform
    QByteArray head;      // an uploaded picture, which goes before the drawn one
};

struct Teacher : Person {
    int phaseId = 0; // 0 primary, 1 junior, 2 senior
    int subjectId = 0;
    int yearsOfTeaching = 0;
    int stars = 0;
    int otherFans = 0; // followers besides the school's `students`
    QStringList styles;
    QString introduction;
};

struct Submission {
    QStringList answers; // one for each question, written like `Question::answer`
    double score = 0;
};

// An on-demand lesson that a student bought or collected, and when.
struct Acquisition {
    int lessonId = 0;
    double time = 0;
};

struct Play {
    int lessonId = 0;
    int questionId = 0;
};

struct Message {
    int id = 0;
    QString title;
    QString content;
    double sent = 0;
    bool isRead = false;
};

struct Student : Person {
    int studentId = 0;
    int gradeId = 0;
    QString districtId;
    double birthday = 0;
    QString phone;       // empty: none bound
    QString payPassword; // empty: none set
    double coins = 0;
    QString guide;        // the hint flags, as the app uploaded them
    bool isMuted = false; // in the chat of a class

    std::set<int> bookings;                // live lessons; those that have ended are the past lessons
    std::map<int, Submission> submissions; // by lesson id
    std::map<int, int> ratings;            // stars given, by lesson id
    std::vector<Acquisition> purchases;    // the viewing history, newest first
    std::vector<Acquisition> collection;   // newest first
    std::vector<Play> plays;               // explanations watched; a lesson's first is its free trial
    std::set<int> follows;                 // teachers' ids
    std::vector<Message> messages;         // newest first

    [[nodiscard]] bool hasBought(int lessonId) const;
    [[nodiscard]] bool hasCollected(int lessonId) const;
};

// What live and on-demand lessons have in common. No two of either kind share an id.
struct Course {
    int id = 0;
    QString name;
    QString introduction;
    int teacherId = 0;
    int gradeId = 0;
    int subjectId = 0;
    double price = 0;
    double published = 0;
    QString paperId;
    std::vector<int> explainedQuestions; // ids of the questions with a recorded explanation
};

struct Lesson : Course {
    enum class Kind { Exam = 0, Lecture = 2 }; // whether the class begins by answering its paper

    Kind kind = Kind::Exam;
    double start = 0;
    double end = 0;
    int examMinutes = 0;
    int stars = 0;
    int seats = 0;
    int otherBookings = 0; // seats taken besides those of the school's `students`

    [[nodiscard]] bool hasStarted() const;
    [[nodiscard]] bool hasEnded() const;
    [[nodiscard]] bool overlaps(const Lesson &other) const { return start < other.end && other.start < end; }
};

struct DemandLesson : Course {
    int minutes = 0;
    int plays = 0;
    bool isPublic = true; // a withdrawn lesson is only in the lists of those who have it
};

struct Session {
    int accountId = 0;
    bool isExpired = false;
};

class School {
public:
    // Each look-up gives null when there is no such thing.
    [[nodiscard]] Student *student(int id);
    [[nodiscard]] Student *student(const QString &account);
    [[nodiscard]] Teacher *teacher(int id);
    [[nodiscard]] Teacher *teacher(const QString &account);
    [[nodiscard]] Person *person(const QString &account);
    [[nodiscard]] Lesson *lesson(int id);
    [[nodiscard]] DemandLesson *demandLesson(int id);
    [[nodiscard]] Course *course(int id);
    // By either of its ids.
    [[nodiscard]] Paper *paper(const QString &id);

    [[nodiscard]] Teacher &teacherOf(const Course &course);
    [[nodiscard]] Paper &paperOf(const Course &course);
    [[nodiscard]] int seatsTaken(const Lesson &lesson) const;
    [[nodiscard]] int fansOf(const Teacher &teacher) const;
    // The student's lessons, earliest first.
    [[nodiscard]] std::vector<Lesson *> bookedLessons(const Student &student);
    // The earliest of them that has not ended.
    [[nodiscard]] Lesson *nextLesson(const Student &student);

    // A new student with the next free ids.
    Student &enrol(const QString &account, const QString &password);

    // Opens a session and gives its token.
    QString signIn(int accountId);
    [[nodiscard]] const Session *session(const QString &token) const;
    [[nodiscard]] const std::map<QString, Session> &sessions() const { return _sessions; } // by token
    void expireSessions();

    QString appVersion;         // the one version that the service accepts
    bool hasSignOnPage = false; // a login then starts the app's browser engine

    std::vector<Grade> grades;
    std::vector<Subject> subjects;
    std::deque<Student> students;
    std::deque<Teacher> teachers;
    std::deque<Lesson> lessons; // past ones too
    std::deque<DemandLesson> demandLessons;
    std::deque<Paper> papers;
    QHash<QString, QByteArray> answerPictures; // uploaded photo answers, by file name

private:
    std::map<QString, Session> _sessions;
};

} // namespace standin
