// What the teachers' screens ask of the service. Each function gives a request to which the caller adds its callbacks.
#pragma once

#include "core/net/HttpManager.h"

namespace TeacherRequests {

// All teachers at once. `asker` holds the fields that say who is asking.
[[nodiscard]] HttpManager::Request allTeachers(const Value &asker);
[[nodiscard]] HttpManager::Request detail(const QString &account);
// One page of a teacher's on-demand lessons.
[[nodiscard]] HttpManager::Request demandLessons(const QString &account, int startIndex);

[[nodiscard]] HttpManager::Request followedTeachers();
[[nodiscard]] HttpManager::Request follow(int teacherAccountId);
[[nodiscard]] HttpManager::Request unfollow(int teacherAccountId);

[[nodiscard]] bool succeeded(const Value &reply);

} // namespace TeacherRequests
