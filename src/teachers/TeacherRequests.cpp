/*
 * Builds the requests of the teachers' screens and sends none of them. The three about followed
 * teachers come from one builder and differ in type, message number and PDU id; following and
 * unfollowing then pass through a second step that adds the two account ids. The student's own id
 * is read when a request is built, so a request kept across a change of account would carry the
 * old one.
 */
#include "teachers/TeacherRequests.h"

#include "core/base/AccountData.h"

using HttpManager::Request;

namespace {

constexpr auto kWaitTime = 5s;
constexpr int kPageSize = 30;

// The numbers go out as the request's "type", so they must keep the values that the service
// expects.
enum class FollowType { List = 0, Follow = 1, Unfollow = 2 };

Request followRequest(FollowType type, const QString &msgNo, const QString &pduId) {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"type", int(type)}, {"accountID", AccountData::accountID()}}),
            .msgNo = msgNo,
            .pduId = pduId,
            .waitTime = kWaitTime};
}

// Writes into the parameters of the request passed in, which is why each caller hands over a newly
// built one.
Request about(int teacherAccountId, Request request) {
    request.param.set("teacherAccountId", teacherAccountId);
    request.param.set("studentAccountId", AccountData::accountID());
    return request;
}

} // namespace

Request TeacherRequests::allTeachers(const Value &asker) {
    const auto body = Value::record({{"limit", 9999},
                                     {"role", 1},
                                     {"searchType", 0},
                                     {"gradeID", -1},
                                     {"subjectID", -2},
                                     {"knowledgeID", -1},
                                     {"startID", 0}});
    // The asker's fields come last and win over the defaults: an asker with "limit" 50 sends 50
    // instead of 9999. They are copied into the new body, so the caller's record stays as it was.
    for (const auto &[key, value] : asker.members())
        body.set(key, value);
    return {.url = AppConfig::PDU_ADDRESS,
            .param = body,
            .msgNo = ApiConfig::LESSON_API_ALL_TEACHER_MESSAGE,
            .pduId = AppConfig::GET_LESSON_ALL_TEACHER_PDU,
            .waitTime = kWaitTime};
}

Request TeacherRequests::detail(const QString &account) {
    return {.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/teacher/detail",
            .param = Value::record({{"teacherAccount", account}, {"studentAccountId", AccountData::accountID()}}),
            .msgNo = ApiConfig::GET_TEACHER_INFO,
            .waitTime = kWaitTime};
}

// Sets no wait time, unlike the other requests here, so the default of Request applies.
Request TeacherRequests::demandLessons(const QString &account, int startIndex) {
    return {.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/lesson/list",
            .param = Value::record({{"startIndex", startIndex},
                                    {"endIndex", kPageSize},
                                    {"searchStr", ""},
                                    {"orderKey", 3},
                                    {"gradeId", ""},
                                    {"subjectId", ""},
                                    {"lessonType", 0},
                                    {"account", account}}),
            .msgNo = ApiConfig::GET_DEMAND_LESSONLIST,
            .pduId = AppConfig::GET_LESSON_ONLINE_LESSON_PDU};
}

Request TeacherRequests::followedTeachers() {
    return followRequest(FollowType::List, ApiConfig::GET_LIKE_TEACHER_MESSAGE, AppConfig::GET_LIKE_TEACHER_PDU);
}

Request TeacherRequests::follow(int teacherAccountId) {
    return about(teacherAccountId, followRequest(FollowType::Follow, ApiConfig::ADD_LIKE_TEACHER_MESSAGE,
                                                 AppConfig::ADD_LIKE_TEACHER_PDU));
}

Request TeacherRequests::unfollow(int teacherAccountId) {
    return about(teacherAccountId, followRequest(FollowType::Unfollow, ApiConfig::CANCEL_LIKE_TEACHER_MESSAGE,
                                                 AppConfig::CANCEL_LIKE_TEACHER_PDU));
}

bool TeacherRequests::succeeded(const Value &reply) {
    return reply["retCode"] == HttpManager::SUCCESS_CODE;
}
