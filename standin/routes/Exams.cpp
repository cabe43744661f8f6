// Papers and their packages, the class status, and what a student hands in: answers, photos and ratings.
#include "platform/events/Clock.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Clips.h"
#include "standin/school/Records.h"

#include <cmath>

namespace standin {
namespace {

constexpr int kClassRecordLength = 25;
constexpr double kEarliestSubmission = 0.2; // of the time for the paper

// Guests may look at papers too.
Paper *requestedPaper(const Request &request) {
    if (const auto *student = request.studentOrGuest())
        request.expect("account", student->account);
    else
        request.value("account");
    request.id("lesson_id");
    return request.school().paper(request.text("paper_id"));
}

Reply sendPaper(const Request &request) {
    const auto *paper = requestedPaper(request);
    return paper ? success({{"data", paperRecord(*paper)}}) : failure("没有找到这份试卷");
}

Service::Route packageRoute(Layout layout) {
    return [layout](const Request &request) {
        const auto *paper = requestedPaper(request);
        return paper ? Reply::bytes(paperPackage(*paper, layout), "application/zip") : Reply();
    };
}

Submission submissionOf(const Request &request, const Student *student) {
    request.expect("studentId", student ? student->studentId : 0);
    const int lessonId = request.id("lessonId");
    return student && student->submissions.contains(lessonId) ? student->submissions.at(lessonId) : Submission();
}

const Paper &paperOfLesson(const Request &request) {
    return request.school().paperOf(known(request.school().course(request.id("lessonId"))));
}

Reply sendLegacyPaper(const Request &request) {
    request.integer("accountID");
    request.text("lessonId");
    const auto submission = submissionOf(request, request.studentOrGuest());
    return success({{"jsonData", legacyPaperRecord(paperOfLesson(request), submission)}});
}

Reply sendAnswers(const Request &request) {
    request.integer("accountID");
    const auto submission = submissionOf(request, &request.student());
    return successData({{"list", answerRecords(paperOfLesson(request), submission)}});
}

Value classRecord(const Lesson &lesson, const Student &student) {
    auto record = Value::listOf(std::vector<int>(kClassRecordLength));
    record.set(0, lesson.name);
    record.set(1, lesson.start);
    record.set(2, lesson.end);
    record.set(3, lesson.examMinutes);
    record.set(4, lesson.id);
    record.set(8, int(lesson.kind));
    record.set(9, int(student.submissions.contains(lesson.id)));
    record.set(14, Value::record({{"msgStatus", int(student.isMuted)}, {"micStatus", 0}}));
    record.set(23, lesson.paperId);
    record.set(24, std::ceil((lesson.start - Clock::wallMs()) / 1000));
    return record;
}

Reply sendClassStatus(const Request &request) {
    request.integer("accountID");
    const auto &student = request.student();
    const auto *lesson = request.school().nextLesson(student);
    return successData({{"pduData", lesson ? classRecord(*lesson, student) : Value::list()}});
}

// The values of "1~#B~#1^#2~#A,C~#2", which must name every question by its position and type.
QStringList answersIn(const QString &text, const Paper &paper) {
    const auto entries = text.split("^#", Qt::SkipEmptyParts);
    if (entries.size() != std::ssize(paper.questions))
        refuse("field \"answers\" has not one entry for each question");
    QStringList answers;
    for (const auto &entry : entries) {
        const auto &question = paper.questions[answers.size()];
        if (entry.section("~#", 0, 0).toInt() != answers.size() + 1
            || entry.section("~#", -1).toInt() != int(question.type))
            refuse("field \"answers\" has a wrong position or type");
        answers << entry.section("~#", 1, -2);
    }
    return answers;
}

Reply takeSubmission(const Request &request) {
    auto &student = request.student();
    request.integer("accountID");
    const auto &lesson = known(request.school().lesson(request.integer("lessonId")));
    request.expect("examId", lesson.paperId);
    const Submission submission{answersIn(request.text("answers"), request.school().paperOf(lesson)),
                                request.text("score").toDouble()};

    const double wait = lesson.start + kEarliestSubmission * lesson.examMinutes * kMinute - Clock::wallMs();
    if (wait > 0)
        return successData({{"stats", "noPercent20"}, {"timeCheck", QString("%1分钟").arg(std::ceil(wait / kMinute))}});
    student.submissions[lesson.id] = submission;
    return successData({{"lessonId", lesson.id}});
}

Reply takeAnswerPicture(const Request &request) {
    auto &school = request.school();
    const auto &student = known(school.student(request.query("data").toInt()));
    if (!request.bytes().startsWith("\xFF\xD8"))
        refuse("the body is no JPEG");
    const auto name = QString("%1_%2.jpg").arg(student.id).arg(school.answerPictures.size() + 1);
    school.answerPictures[name] = request.bytes();
    return success({{"fileName", name}});
}

Reply takeRating(const Request &request) {
    auto &student = request.student();
    request.integer("accountID");
    const auto &lesson = known(request.school().lesson(request.id("lessonId")));
    const int stars = request.integer("feedback");
    if (stars < 1 || stars > 5)
        refuse("field \"feedback\" is not 1 to 5");
    student.ratings[lesson.id] = stars;
    return success();
}

Reply leaveClass(const Request &request) {
    request.student();
    request.integer("accountID");
    request.id("lessonId");
    return success();
}

} // namespace

void addExamRoutes(Service &service) {
    // The service's own addresses, and those of the web-API host.
    for (const QString folder : {"/svc/rest/flash_examine/", "/rest/flash_examine/"}) {
        service.post(folder + "get_paper_info", sendPaper);
        service.post(folder + "get_mobile_flash", packageRoute(Layout::Phone));
        service.post(folder + "get_paper_flash", packageRoute(Layout::Tablet));
    }
    service.pdu("1207", sendLegacyPaper);
    service.pdu("1200", sendClassStatus);
    service.pdu("1203", takeSubmission);
    service.pdu("2013", sendAnswers);
    service.pdu("1208", takeRating);
    service.pdu("1050", leaveClass);
    service.upload("/svc/answerImageServlet", takeAnswerPicture);
}

} // namespace standin
