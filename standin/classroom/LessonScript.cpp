#include "standin/classroom/LessonScript.h"

#include "standin/Service.h"
#include "standin/classroom/Handwriting.h"

namespace standin {
namespace {

constexpr auto kTick = 100ms;
constexpr auto kStrokeTime = 300ms;
constexpr auto kSpeakingTime = 12s;
constexpr QRgb kRed = 0xE5392B;
constexpr QRgb kBlue = 0x1257C4;

// Clear of the stem, the figure and the options, and above the chat.
constexpr QPointF kWorkingCorner{830, 250};
constexpr double kLineHeight = 66;

const QStringList kRemarks{"这道题我做对啦", "原来是这样！", "老师，可以再讲慢一点吗？", "我刚才看错题了",
                           "明白了，谢谢老师"};

// What the sample class's teacher writes before each answer.
const std::vector<QStringList> kFractionsWorking{{"1/8 × 3 = 3/8"},
                                                 {"1/4+1/4 = 1/2", "5/6-2/6 = 1/2"},
                                                 {"1/2 + 1/3", "= 3/6 + 2/6", "= 5/6"},
                                                 {"1/2+1/3 = 5/6 √", "1/2+1/3 = 2/5 ×"},
                                                 {"1 - 1/4 - 2/5", "= 15/20 - 8/20", "= 7/20"}};

QString writtenAnswer(const Question &question) {
    if (question.type == QuestionType::TrueFalse)
        return question.answer == "Y" ? "√" : "×";
    return QString(question.answer).replace("#@#", ", ");
}

Value::Items solution(const Paper &paper, int page) {
    auto lines = paper.id == sample::fractionsPaper ? kFractionsWorking.at(page - 1) : QStringList();
    lines << writtenAnswer(paper.questions.at(page - 1));
    Value::Items strokes{lineCommand({48, 138}, {420, 140}, kRed)};
    auto corner = kWorkingCorner;
    for (const auto &line : lines) {
        const auto written = handwriting(line, corner, &line == &lines.constLast() ? kRed : kBlue);
        strokes.insert(strokes.end(), written.begin(), written.end());
        corner.ry() += kLineHeight;
    }
    if (lines.constLast().size() == 1)
        strokes.push_back(circleCommand(corner + QPointF(7, 18 - kLineHeight), 30, kRed));
    return strokes;
}

QString conclusion(const Question &question) {
    return question.answer.isEmpty() ? "解答题要把每一步都写清楚" : "所以这道题的答案是 " + writtenAnswer(question);
}

} // namespace

LessonScript::LessonScript(Service &service) : _service(service), _timer(kTick, {this, &LessonScript::tick}) {
    _timer.start();
}

void LessonScript::Strand::play() {
    if (steps.empty() || (waited += kTick) < steps.front().pause)
        return;
    waited = {};
    steps.front().action();
    steps.pop_front();
}

void LessonScript::tick() {
    for (auto &[lessonId, room] : _service.state<Classrooms>()) {
        if (room.present().empty() || room.lesson().hasEnded())
            continue;
        auto &[lecture, speaking] = _progress[lessonId];
        if (speaking.steps.empty() && !room.raisedHands.empty())
            speaking.steps = hearStudent(room, *room.raisedHands.begin());
        if (lecture.steps.empty() && isPaperDone(room))
            lecture.steps = explainNextPage(room);
        (speaking.steps.empty() ? lecture : speaking).play();
    }
}

bool LessonScript::isPaperDone(const Classroom &room) const {
    const auto &lesson = room.lesson();
    const auto hasSubmitted = [&](int id) { return _service.school().student(id)->submissions.contains(lesson.id); };
    return lesson.kind == Lesson::Kind::Lecture || Clock::wallMs() > lesson.start + lesson.examMinutes * kMinute
           || std::ranges::any_of(room.present(), hasSubmitted);
}

std::deque<LessonScript::Step> LessonScript::explainNextPage(Classroom &room) const {
    const auto &paper = _service.school().paperOf(room.lesson());
    const int page = room.page() % int(paper.questions.size()) + 1;
    const auto teacherSays = [&room](const QString &text) { return [&room, text] { room.say(room.teacher(), text); }; };
    const auto &classmate = Classroom::classmates()[page % Classroom::classmates().size()];
    const bool beginsAtOnce = room.page() == 0 && room.lesson().kind == Lesson::Kind::Lecture;

    std::deque<Step> steps{{beginsAtOnce ? 0s : 8s,
                            [&room, page] {
                                room.turnTo(page);
                                room.wipeBoard();
                            }},
                           {2s, teacherSays(QString("我们来看第 %1 题，有问题可以举手").arg(page))}};
    for (const auto &stroke : solution(paper, page))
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
