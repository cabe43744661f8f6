// A student's own live lessons, and what the classroom link carries besides the chat.
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Records.h"

#include <algorithm>

namespace standin {
namespace {

enum QueryType { kBooked = 1, kPast };

// Booked lessons come earliest first, past ones latest first.
Reply listOwnLessons(const Request &request) {
    auto &school = request.school();
    const auto &student = request.student();
    request.integer("accountID");
    for (const auto &[field, value] : Members{{"roleType", 1},
                                              {"startIndex", 0},
                                              {"gradeId", -1},
                                              {"subjectId", -2},
                                              {"knowledgeId", -1},
                                              {"lessonLong", 0}})
        request.expect(field, value);
    const int limit = request.integer("recordNum");
    const auto search = request.text("teacher");
    const bool wantsPast = request.integer("queryType") == kPast;

    auto lessons = school.bookedLessons(student);
    if (wantsPast)
        std::ranges::reverse(lessons);
    const auto list = Value::list();
    for (const auto *lesson : lessons) {
        const bool fits = school.teacherOf(*lesson).name.contains(search) || lesson->name.contains(search);
        if (fits && lesson->hasEnded() == wantsPast && list.size() < limit)
            list.push(bookedLessonRecord(school, *lesson, student));
    }
    return successData({{"list", list}});
}

} // namespace

void addClassroomRoutes(Service &service) {
    for (const int queryType : {kBooked, kPast})
        service.pdu({"2200", "queryType", queryType}, listOwnLessons);
}

} // namespace standin
