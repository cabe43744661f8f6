/*
 * Plays the teacher through a timer that visits every open classroom ten times a second. Each
 * lesson has two queues of timed steps, one for the lecture and one for a student who speaks, and
 * a queue is refilled when it runs empty. While the speaking queue has steps, the lecture stands
 * still. The steps call the methods of Classroom, just as a test could.
 */
#include "standin/classroom/LessonScript.h"

#include "standin/Service.h"
#include "standin/classroom/Handwriting.h"
#include "standin/classroom/Solution.h"

namespace standin {
namespace {

constexpr auto kTick = 100ms;
constexpr auto kStrokeTime = 300ms;
constexpr auto kSpeakingTime = 12s;

const QStringList kRemarks{"这道题我做对啦", "原来是这样！", "老师，可以再讲慢一点吗？", "我刚才看错题了",
                           "明白了，谢谢老师"};

QString conclusion(const Question &question) {
    return question.answer.isEmpty() ? "解答题要把每一步都写清楚" : "所以这道题的答案是 " + writtenAnswer(question);
}

} // namespace

LessonScript::LessonScript(Service &service) : _service(service), _timer(kTick, {this, &LessonScript::tick}) {
    _timer.start();
}

// Runs at most one step per tick. A pause of 300 ms ends on the third call, and one of 0 s on the
// first. The step leaves the queue only after its action returns, since popping it earlier would
// destroy the function while it runs.
void LessonScript::Strand::play() {
    if (steps.empty())
        return;
    waited += kTick;
    if (waited < steps.front().pause)
        return;
    waited = {};
    steps.front().action();
    steps.pop_front();
}

void LessonScript::tick() {
    for (auto &[lessonId, room] : _service.state<Classrooms>()) {
        // A lesson that nobody sits in is frozen, not reset: its queues and the time waited stay
        // until someone returns.
        if (room.present().empty() || room.lesson().hasEnded())
            continue;
        auto &[lecture, speaking] = _progress[lessonId];
        // The set is ordered, so among several raised hands the lowest account id goes first.
        if (speaking.steps.empty() && !room.raisedHands.empty())
            speaking.steps = hearStudent(room, *room.raisedHands.begin());
        if (lecture.steps.empty() && isPaperDone(room))
            lecture.steps = explainNextPage(room);
        (speaking.steps.empty() ? lecture : speaking).play();
    }
}

// A lecture has no paper to wait for. Otherwise it takes the end of the exam time or one
// submission by anyone present, which starts the explanation for the whole room.
bool LessonScript::isPaperDone(const Classroom &room) const {
    const auto &lesson = room.lesson();
    const auto hasSubmitted = [&](int id) { return _service.school().student(id)->submissions.contains(lesson.id); };
    return lesson.kind == Lesson::Kind::Lecture || Clock::wallMs() > lesson.start + lesson.examMinutes * kMinute
           || std::ranges::any_of(room.present(), hasSubmitted);
}

std::deque<LessonScript::Step> LessonScript::explainNextPage(Classroom &room) const {
    const auto &paper = _service.school().paperOf(room.lesson());
    // Goes back to the first question after the last: with 5 questions, page 0 leads to 1, 4 to 5,
    // and 5 to 1.
    const int page = room.page() % int(paper.questions.size()) + 1;
    // The steps run long after this method returns, so they copy the text, the page and the
    // strokes. Only the room and the classmate, which outlive the call, are held by reference.
    const auto teacherSays = [&room](const QString &text) { return [&room, text] { room.say(room.teacher(), text); }; };
    const auto &classmate = Classroom::classmates()[page % Classroom::classmates().size()];
    const bool beginsAtOnce = room.page() == 0 && room.lesson().kind == Lesson::Kind::Lecture;

    std::deque<Step> steps{{beginsAtOnce ? 0s : 8s,
                            [&room, page] {
                                // wipeBoard() works on the current page, so the page is turned
                                // first. The wipe removes what an earlier round wrote there.
                                room.turnTo(page);
                                room.wipeBoard();
                            }},
                           {2s, teacherSays(QString("我们来看第 %1 题，有问题可以举手").arg(page))}};
    auto strokes = solution(paper, page);
    strokes.insert(strokes.begin(), lineCommand({48, 138}, {420, 140}, kRedInk)); // under the stem
    for (const auto &stroke : strokes)
        steps.push_back({kStrokeTime, [&room, stroke] { room.draw(stroke); }});
    steps.push_back({1s, teacherSays(conclusion(paper.questions[page - 1]))});
    steps.push_back({3s, [&room, &classmate, page] { room.say(classmate, kRemarks[page % kRemarks.size()]); }});
    if (page % 2 == 1)
        steps.push_back({3s, [&room] { room.askVote(); }});
    return steps;
}

std::deque<LessonScript::Step> LessonScript::hearStudent(Classroom &room, int accountId) const {
    const auto name = _service.school().student(accountId)->name;
    return {{2s,
             [&room, accountId, name] {
                 // The student may have lowered the hand or left during the two seconds. Then
                 // nobody gets the word, and the next step finds no speaker.
                 if (!room.raisedHands.contains(accountId))
                     return;
                 room.say(room.teacher(), name + "同学，请你来说一说");
                 room.giveWord(accountId);
             }},
            {kSpeakingTime, [&room] {
                 if (room.speaker())
                     room.say(room.teacher(), "说得很好，我们继续");
                 room.takeWordBack();
             }}};
}

} // namespace standin
