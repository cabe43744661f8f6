// A student's own live lessons, and what the classroom link carries besides the chat.
#include "standin/classroom/Classroom.h"
#include "standin/Service.h"
#include "standin/classroom/MediaNotices.h"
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

// The link sends ids as text. Only a student who has booked the lesson gets into its room.
Classroom &roomAt(const Frame &frame, int position) {
    frame.text(position);
    if (!frame.student().bookings.contains(frame.id(position)))
        refuse("the student has not booked the lesson");
    return classroomOf(frame.service(), frame.id(position));
}

bool flagAt(const Frame &frame, int position) {
    const auto flag = frame.text(position);
    if (flag != "0" && flag != "1")
        refuse(R"(a flag is neither "0" nor "1")");
    return flag == "1";
}

void join(const Frame &frame) {
    roomAt(frame, 0).admit(frame.student().id);
    frame.reply(5316, Value::list({"1"}));
}

// A student who has only stepped out to the result asks on a new link without joining again.
void sendLessonInfo(const Frame &frame) {
    auto &room = roomAt(frame, 1);
    room.admit(frame.student().id);
    frame.reply(5311, room.lessonInfo());
}

void takeVote(const Frame &frame) {
    roomAt(frame, 1).votes[frame.student().id] = flagAt(frame, 2);
}

void takeHand(const Frame &frame) {
    auto &room = roomAt(frame, 1);
    const int accountId = frame.student().id;
    frame.expect(2, QString::number(accountId));
    if (flagAt(frame, 3))
        room.raisedHands.insert(accountId);
    else
        room.raisedHands.erase(accountId);
}

} // namespace

void addClassroomRoutes(Service &service) {
    for (const int queryType : {kBooked, kPast})
        service.pdu({"2200", "queryType", queryType}, listOwnLessons);

    addMediaNoticeRoute(service);

    auto &link = service.link();
    link.on(1040, join);
    link.on(1209, "8", sendLessonInfo);
    link.on(1209, "3", takeVote);
    link.on(1209, "12", takeHand);
    link.on(2024, [](const Frame &frame) { frame.reply(5303, roomAt(frame, 0).memberList()); });
    link.onLeave([&service](int accountId) {
        for (auto &[lessonId, room] : service.state<Classrooms>())
            room.release(accountId);
    });
}

} // namespace standin
