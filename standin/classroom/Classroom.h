// A live lesson on the service's side: who is in it, the page with its strokes, and everything that its teacher can do.
// `LessonScript` plays the teacher for someone who tries the app; a test calls the same steps itself.
#pragma once

#include "platform/data/Value.h"
#include "standin/Sounds.h"
#include "standin/school/School.h"

namespace standin {

class Service;

class Classroom {
public:
    Classroom(Service &service, Lesson &lesson) : _service(service), _lesson(lesson) {}

    [[nodiscard]] Lesson &lesson() const { return _lesson; }
    [[nodiscard]] Teacher &teacher() const;
    // Invented students who sit in every class.
    [[nodiscard]] static const std::vector<Person> &classmates();

    // The teacher.

    // From 1; 0 while no page is being explained. Each page keeps its strokes.
    [[nodiscard]] int page() const { return _page; }
    void turnTo(int page);
    void draw(const Value &command);
    void wipeBoard();
    void say(const Person &speaker, const QString &text);
    void show(const Person &speaker, const QString &picturePath);
    void askVote();
    void mute(int accountId, bool isMuted = true);
    // The teacher's own stream rests while a student has the word, since a stream takes one publisher.
    void giveWord(int accountId);
    void takeWordBack();
    [[nodiscard]] std::optional<int> speaker() const { return _speaker; }

    // The students.

    void admit(int accountId);
    void release(int accountId);
    [[nodiscard]] const std::set<int> &present() const { return _present; }
    [[nodiscard]] Value lessonInfo() const;
    [[nodiscard]] Value memberList() const;

    std::set<int> raisedHands;
    std::map<int, bool> votes; // of the latest vote: who has understood

private:
    void broadcast(int pdu, const Value &data);
    void sendAction(const Person &sender, int type, const Value &content);
    void sendRight(int accountId, const QString &right);
    void updateVoice();

    Service &_service;
    Lesson &_lesson;
    int _page = 0;
    std::map<int, Value::Items> _histories;
    std::set<int> _present;
    std::optional<int> _speaker;
    std::optional<TeacherVoice> _voice;
};

// By lesson id.
using Classrooms = std::map<int, Classroom>;

// Opened at its first use. The lesson must exist.
[[nodiscard]] Classroom &classroomOf(Service &service, int lessonId);

} // namespace standin
