// Plays the teacher of every class that someone sits in. Once the paper is handed in, or its time is up, the teacher
// goes through the questions over and over: works each out on the board, chats, and asks a vote on every other one. A
// raised hand gets the word for a while.
#pragma once

#include "platform/events/Timer.h"
#include "standin/classroom/Classroom.h"

namespace standin {

class LessonScript : public Owner {
public:
    explicit LessonScript(Service &service);

private:
    struct Step {
        Duration pause; // before the action
        std::function<void()> action;
    };
    // Each strand of a lesson goes at its own pace.
    struct Strand {
        void play();

        std::deque<Step> steps;
        Duration waited{};
    };
    struct Progress {
        Strand lecture;
        Strand speaking;
    };

    void tick();
    [[nodiscard]] bool isPaperDone(const Classroom &room) const;
    [[nodiscard]] std::deque<Step> explainNextPage(Classroom &room) const;
    [[nodiscard]] std::deque<Step> hearStudent(Classroom &room, int accountId) const;

    Service &_service;
    std::map<int, Progress> _progress; // by lesson id
    Timer _timer;
};

} // namespace standin
