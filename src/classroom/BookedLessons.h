// The request for a student's own live lessons, booked or past, and its reply in the form that the lesson detail reads.
#pragma once

#include "core/net/HttpManager.h"

namespace BookedLessons {

enum class Kind { Booked = 1, Past };

struct Query {
    Kind kind = Kind::Booked;
    int recordNum = 999;
    QString teacher; // a text to search for
};

// The caller adds its time-out and callbacks.
[[nodiscard]] HttpManager::Request request(const Query &query = {});
// The reply's lessons as `LessonRecord`s read them. Nothing when the reply has no data.
[[nodiscard]] std::optional<Value::Items> fromReply(const Value &reply);

} // namespace BookedLessons
