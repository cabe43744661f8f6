// One of the student's main journeys, as the fault sweep walks it: first clean, to learn which requests it sends, then
// once for each of those requests and each way in which the service can fail it.
#pragma once

#include "support/FakePhotos.h"
#include "support/Journey.h"

#include <map>

// What a road's steps work with. A step that calls `step` ends the walk there once the fault has struck, so that
// everything after it is left to the student, who must be able to go on; and on the way on, at an alert.
class Walker : public Journey {
public:
    struct Stopped {};

    [[nodiscard]] standin::Lesson &lesson(int id) { return *service.school().lesson(id); }

    // Ends the walk when the fault has struck, or at an alert on the way on.
    void step();
    // The driver's actions, each followed by `step`.
    void tap(const QString &text);
    void tapNamed(const QString &name);
    void fill(const QString &label, const QString &text);
    void advance(Duration time);
    void scrollTo(const QString &text);
    // Scrolls until the text shows, pulling the list once if it never does; false when it is not there at all.
    [[nodiscard]] bool seek(const QString &text);
    // Pulls the timetable on show when it has nothing to show.
    void refreshTimetable();
    void openLesson(const sample::Offer &lesson);

    // Whether the screen on show holds the text, without failing.
    [[nodiscard]] bool sees(const QString &text) const { return bool(app.shows(text)); }
    // Logs in again through the form on show.
    void logInByForm();
    // Starts the app again, which logs in by itself and reads all that the login reads.
    void startAgain();
    [[nodiscard]] double coins() { return service.school().student(accountId)->coins; }

    // On the way on, ends the walk when what it needs is not there.
    void need(bool isThere);

    bool armed = false;     // a fault lies in wait for its request
    int sentWhenStruck = 0; // the requests in the log when the student stopped after the fault
    bool isAtEnd = false;   // the student has gone on
    bool stopsAtAlerts = false;
    int accountId = sample::student.id; // the road's student
    // What a road's own routes have taken in.
    QStringList received;
    // Every photo that the student takes or picks is this one.
    FakePhotos photos;
};

struct Road {
    enum class Start {
        Student, // logged in as the sample student, on the lessons tab
        Guest,   // as a guest, on the lessons tab
        Walk,    // the walk starts the app itself
    };

    const char *name;
    Start start = Start::Student;
    const sample::Account *account = &sample::student;
    // Changes to the school before the app starts.
    std::function<void(Walker &)> prepare = {};
    // From the start to the road's end; a second walk, after a fault, goes on from wherever the first left off.
    std::function<void(Walker &)> walk;
    // Whether the end has been reached, the service agreeing.
    std::function<bool(Walker &)> isDone;
    // What must hold however the road went: nothing lost.
    std::function<void(Walker &)> keeps = {};
    // What the app must show as the service holds it once it has read it again. After a reply that did not come the
    // app may not know the outcome; `reread` is what reads it, and by default the walk does, opening the screens anew.
    std::function<void(Walker &)> agrees = {};
    std::function<void(Walker &)> reread = {};
    // Where a reply that did not come may leave the road short of its end for good: a state that the service holds,
    // from which the student cannot finish, and that the app shows as it is.
    std::function<bool(Walker &)> endsShort = {};
    // Whether the service holds what the road sets out to do, whatever the app knows of it. Once it does, the student
    // going on must find it on show, and pay, book or send nothing for it again.
    std::function<bool(Walker &)> isOnService = {};
    // The way back from the screen on show, where it is not the back arrow.
    std::function<void(Walker &)> leave = {};
    // Texts that tell the student of a success, and whether the service agrees; by default, that the end is reached.
    QStringList successes = {};
    std::function<bool(Walker &)> hasSucceeded = {};
    // Faults by name that a request of the road is not met with, keyed by the end of its action or path: only where the
    // app's own rule makes that fault's outcome a success, and each beside the rule's words that say so.
    std::map<QString, QStringList> spared = {};
};

[[nodiscard]] const std::vector<Road> &roads();
