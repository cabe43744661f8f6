// The recorded explanations of a lesson's questions with their sound, and the deletion of past lessons.
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/Sounds.h"
#include "standin/classroom/Solution.h"
#include "standin/routes/Routes.h"
#include "standin/school/Records.h"

#include <QRegularExpression>

namespace standin {
namespace {

enum ActionType { kIdle = 0, kStroke = 8, kClip = 11 };

// An explanation has two takes with a long silence between them. Each is a clip, and half of the strokes.
struct Take {
    int clipId;
    int start; // seconds
    int length;
};
constexpr std::array kTakes{Take{1, 0, 12}, Take{2, 52, 8}};
constexpr int kQuietEnds = 2; // seconds of a take before its first stroke and after its last

// The position in the paper, from 1, of a question that the lesson has an explanation for; else 0.
int explainedPage(School &school, const Course &course, int questionId) {
    const auto &questions = school.paperOf(course).questions;
    const auto found = std::ranges::find(questions, questionId, &Question::id);
    const bool isExplained = found != questions.end() && std::ranges::count(course.explainedQuestions, questionId) > 0;
    return isExplained ? int(found - questions.begin()) + 1 : 0;
}

Value recording(const Course &course, const Teacher &teacher, int questionId, const Value::Items &strokes) {
    auto actions = Value::list();
    const auto record = [&](int id, ActionType type, double second, const QString &data = {}) {
        actions.push(Value::record({{"id", id},
                                    {"lessonId", course.id},
                                    {"questionId", questionId},
                                    {"actionData", data},
                                    {"actionTime", timeRecord(course.published + std::round(second * 1000))},
                                    {"actionType", int(type)},
                                    {"fromId", teacher.id},
                                    {"fromName", teacher.name}}));
    };
    const auto nextId = [&] { return int(kTakes.size()) + 1 + actions.size(); };

    const size_t perTake = (strokes.size() + kTakes.size() - 1) / kTakes.size();
    size_t drawn = 0;
    for (const auto &take : kTakes) {
        if (take.start > 0)
            record(nextId(), kIdle, take.start);
        record(take.clipId, kClip, take.start);
        for (size_t inTake = 0; inTake < perTake && drawn < strokes.size(); ++inTake) {
            const auto command = strokes[drawn++].shallowCopy();
            command.push(0);
            const double share = double(inTake) / double(perTake);
            record(nextId(), kStroke, take.start + kQuietEnds + share * (take.length - 2 * kQuietEnds),
                   Json::text(command));
        }
    }
    return actions;
}

// Guests may watch too.
Reply listActions(const Request &request) {
    auto &school = request.school();
    request.studentOrGuest();
    request.integer("accountID");
    const auto &course = known(school.course(request.id("lessonId")));
    const int questionId = request.id("questionId");
    const int page = explainedPage(school, course, questionId);
    if (page == 0)
        return successData({{"list", Value::list()}});
    const auto strokes = solution(school.paperOf(course), page);
    return successData({{"list", recording(course, school.teacherOf(course), questionId, strokes)}});
}

Reply downloadClip(const Request &request) {
    static const QRegularExpression name(R"(^(\d+)_(\d+)_(\d+)\.flv$)");
    const auto ids = name.match(request.fileName());
    const auto *course = request.school().course(ids.captured(1).toInt());
    const int questionId = ids.captured(2).toInt();
    const auto *const take = std::ranges::find(kTakes, ids.captured(3).toInt(), &Take::clipId);
    if (!course || explainedPage(request.school(), *course, questionId) == 0 || take == kTakes.end())
        return Reply::error(404);
    return Reply::bytes(explanationClip(take->length, unsigned(questionId * 10 + take->clipId)), "video/x-flv");
}

Reply deletePastLessons(const Request &request) {
    auto &student = request.student();
    request.expect("studentId", student.id);
    request.text("lessonIds");
    const auto ids = request.ids("lessonIds");
    if (!std::ranges::all_of(ids, [&](int id) { return known(request.school().lesson(id)).hasEnded(); }))
        return failure("只能删除已经结束的课程");
    for (const int id : ids)
        student.bookings.erase(id);
    return success();
}

} // namespace

void addReviewRoutes(Service &service) {
    service.pdu("2012", listActions);
    service.get("/zizezo_rs/videoRes/", downloadClip);
    service.post("/svc/rest/lesson/deleteLiveLessonBySidAndLid", deletePastLessons);
}

} // namespace standin
