// The list of teachers, a teacher's page, and following.
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Records.h"

namespace standin {
namespace {

// Answers one fixed kind of request, the unfiltered list from its beginning; the checked fields
// pin that down, and only `limit` shapes the answer.
Reply allTeachers(const Request &request) {
    if (const auto *student = request.studentOrGuest())
        request.expect("studentID", student->studentId);
    else
        request.expect("accountID", -1);
    request.expect("role", 1);
    request.expect("gradeID", -1);
    request.expect("subjectID", -2);
    request.expect("knowledgeID", -1);
    request.expect("startID", 0);
    const int limit = request.integer("limit");

    const auto list = Value::list();
    for (const auto &teacher : request.school().teachers) {
        // Once the list is full, the remaining teachers are passed over, so a limit of 0 gives an
        // empty list.
        if (list.size() < limit)
            list.push(teacherRecord(request.school(), teacher));
    }
    return successData({{"list", list}});
}

// Those that have not ended, earliest first.
Value liveLessonsOf(School &school, const Teacher &teacher) {
    // A multimap, because two lessons may start at the same moment and a map would drop the
    // second. It holds pointers into `school.lessons`, which must not change before the records
    // are built.
    std::multimap<double, const Lesson *> byStart;
    for (const auto &lesson : school.lessons) {
        if (lesson.teacherId == teacher.id && !lesson.hasEnded())
            byStart.emplace(lesson.start, &lesson);
    }
    auto records = Value::list();
    for (const auto &[start, lesson] : byStart)
        records.push(lessonRecord(school, *lesson));
    return records;
}

// Keeps the school's order. A null `student` is a guest, for whom demandRecord() reports every
// lesson as neither bought nor collected.
Value demandLessonsOf(School &school, const Teacher &teacher, const Student *student) {
    auto records = Value::list();
    for (const auto &lesson : school.demandLessons) {
        if (lesson.teacherId == teacher.id && lesson.isPublic)
            records.push(demandRecord(school, lesson, student));
    }
    return records;
}

Reply teacherDetail(const Request &request) {
    auto &school = request.school();
    const auto *student = request.studentOrGuest();
    // A guest has no id and is expected to send 0.
    request.expect("studentAccountId", student ? student->id : 0);
    const auto *teacher = school.teacher(request.text("teacherAccount"));
    if (!teacher)
        return failure("没有这位老师");

    const auto result = teacherRecord(school, *teacher);
    result.set("liveLessons", liveLessonsOf(school, *teacher));
    result.set("demandLessons", demandLessonsOf(school, *teacher, student));
    return success({{"result", result}});
}

// Shared by follow() and unfollow(). Both account fields must carry the student's own id, and the
// teacher is looked up by number here, not by account text as in teacherDetail().
const Teacher &teacherToFollow(const Request &request) {
    request.expect("accountID", request.student().id);
    request.expect("studentAccountId", request.student().id);
    return known(request.school().teacher(request.integer("teacherAccountId")));
}

Reply follow(const Request &request) {
    const auto &teacher = teacherToFollow(request);
    // Stored before the record is built, so the fan numbers in the reply are counted after the
    // change.
    request.student().follows.insert(teacher.id);
    return successData({{"teacherInfo", teacherRecord(request.school(), teacher)}});
}

Reply unfollow(const Request &request) {
    request.student().follows.erase(teacherToFollow(request).id);
    return success();
}

} // namespace

// Following and unfollowing share the code 2600 and are told apart by `type` alone.
void addTeacherRoutes(Service &service) {
    service.pdu({"1003", "searchType", 0}, allTeachers);
    service.post("/svc/rest/teacher/detail", teacherDetail);
    service.pdu({"2600", "type", 1}, follow);
    service.pdu({"2600", "type", 2}, unfollow);
}

} // namespace standin
