// One on-demand lesson: its record, the play records that remember a trial, registering, counting and collecting.
#include "standin/routes/Routes.h"

#include "standin/Service.h"
#include "standin/routes/Payment.h"
#include "standin/school/Records.h"

#include <QDateTime>

namespace standin {

namespace {

constexpr int kGuestAccountId = -1;

DemandLesson &lessonOf(const Request &request) {
    return known(request.school().demandLesson(request.id("lessonId")));
}

// Null for a guest.
const Student *askerOf(const Request &request, const QString &accountField) {
    const auto *student = request.studentOrGuest();
    request.expect(accountField, student ? student->id : kGuestAccountId);
    return student;
}

Student &studentOf(const Request &request, const QString &accountField) {
    auto &student = request.student();
    request.expect(accountField, student.id);
    return student;
}

Value playRecord(const Play &play) {
    return Value::record({{"lessonId", play.lessonId}, {"questionId", play.questionId}});
}

Reply detail(const Request &request) {
    const auto *student = askerOf(request, "accountId");
    return success({{"result", demandRecord(request.school(), lessonOf(request), student)}});
}

Reply listPlays(const Request &request) {
    const int lessonId = lessonOf(request).id;
    const auto list = Value::list();
    for (const auto &play : studentOf(request, "accountId").plays) {
        if (play.lessonId == lessonId)
            list.push(playRecord(play));
    }
    return success({{"list", list}});
}

Reply addPlay(const Request &request) {
    auto &student = studentOf(request, "accountId");
    const auto &lesson = lessonOf(request);
    const int questionId = request.integer("questionId");
    if (std::ranges::count(lesson.explainedQuestions, questionId) == 0)
        refuse("the lesson does not explain that question");
    if (!QDateTime::fromString(request.text("lastTime"), "yyyy-MM-dd HH:mm:ss").isValid())
        refuse("field \"lastTime\" is no date and time");
    student.plays.push_back({lesson.id, questionId});
    return success({{"result", playRecord(student.plays.back())}});
}

Reply registerLesson(const Request &request) {
    auto &student = studentOf(request, "accountID");
    const auto &lesson = lessonOf(request);
    request.expect("role", 1);
    request.expect("studentID", student.studentId);
    request.expect("studentId", student.id);
    request.expect("price", lesson.price);
    if (student.hasBought(lesson.id))
        return success();
    if (lesson.price > 0 && !request.service().state<Till>().paid.contains({student.id, lesson.id}))
        refuse("the lesson has not been paid for");
    student.purchases.insert(student.purchases.begin(), {lesson.id, Clock::wallMs()});
    return success();
}

Reply countPlay(const Request &request) {
    askerOf(request, "accountID");
    ++lessonOf(request).plays;
    return success();
}

Reply collect(const Request &request) {
    auto &student = studentOf(request, "accountId");
    request.expect("studentId", student.id);
    if (const int lessonId = lessonOf(request).id; !student.hasCollected(lessonId))
        student.collection.insert(student.collection.begin(), {lessonId, Clock::wallMs()});
    return success();
}

} // namespace

void addDemandDetailRoutes(Service &service) {
    service.post("/svc/rest/lesson/detail", detail);
    service.post("/svc/rest/demand_record/list", listPlays);
    service.post("/svc/rest/demand_record/add", addPlay);
    service.post("/svc/rest/collection/add", collect);
    service.pdu("2021", registerLesson);
    service.pdu("2203", countPlay);
}

} // namespace standin
