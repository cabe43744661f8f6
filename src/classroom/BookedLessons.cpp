/*
 * Builds the request for the student's lessons and reshapes the reply's bookings into the field
 * names and flat times that a timetable record has. `request` leaves the sending to its caller,
 * who later passes the reply to `fromReply`. Neither keeps any state.
 */
#include "classroom/BookedLessons.h"

#include "core/base/AccountData.h"

namespace {

// The fields are set on a copy, so the reply's own booking keeps its nested dates and its
// `appointSize`.
Value asTimetableRecord(const Value &booking) {
    auto record = booking.shallowCopy();
    // Each date arrives as a record with the milliseconds inside: a `startTime` of {"time": 5000}
    // becomes plain 5000.
    for (const auto *date : {"startTime", "endTime", "createTime", "operationTime", "registerTime"})
        record.set(date, booking[date]["time"]);
    record.set("lessonId", booking["id"]);
    // The name stays but the value changes: a `classSize` of 6 and a booked `appointSize` of 2
    // give 4. Both are read from `booking`, and the widening keeps the subtraction from
    // overflowing an `int`.
    record.set("appointSize", qint64(booking["classSize"].toInt()) - booking["appointSize"].toInt());
    record.set("lessonGradeId", booking["gradeId"]);
    record.set("lessonSubjectId", booking["subjectId"]);
    record.set("teacherName", booking["realName"]);
    return record;
}

} // namespace

// The kind goes out as its number, 1 for booked and 2 for past, so the values of `Kind` are part
// of the protocol. It also selects `msgNo`, while `pduId` is the same for both.
HttpManager::Request BookedLessons::request(const Query &query) {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"accountID", AccountData::accountID()},
                                    {"roleType", 1},
                                    {"startIndex", 0},
                                    {"recordNum", query.recordNum},
                                    {"teacher", query.teacher},
                                    {"gradeId", -1},
                                    {"subjectId", -2},
                                    {"knowledgeId", -1},
                                    {"lessonLong", 0},
                                    {"queryType", int(query.kind)}}),
            .msgNo = query.kind == Kind::Booked ? ApiConfig::GET_ADDED_LESSON : ApiConfig::GET_REVIEW_LESSON,
            .pduId = AppConfig::GET_ADDED_LESSON};
}

std::optional<Value::Items> BookedLessons::fromReply(const Value &reply) {
    if (!reply["jsonData"].isRecord())
        return std::nullopt;
    Value::Items lessons;
    // Entries that are not records are dropped, so the result can be empty and still differ from
    // the `nullopt` of a reply without data.
    for (const auto &booking : reply["jsonData"]["list"].items()) {
        if (booking.isRecord())
            lessons.push_back(asTimetableRecord(booking));
    }
    return lessons;
}
