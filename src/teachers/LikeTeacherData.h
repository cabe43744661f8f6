// The teachers whom the student follows. It holds the service's records themselves, and neither asks the service nor
// touches a file.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace LikeTeacherData {

// Follows every `SetData` and `AddLikeTeacher`, and a `CancelLikeTeacher` that has removed someone.
inline constexpr auto DATA_CHANGE = "data_change";
extern EventDispatcher Dis;

void SetData(const Value &teachers);
// Replaces a record with the same `accountId`.
void AddLikeTeacher(const Value &teacher);
void CancelLikeTeacher(int accountId);

// By ascending account id.
[[nodiscard]] Value::Items getListData();
[[nodiscard]] bool CheckLikeTeacherStatus(int accountId);

// Where the list of followed teachers was left: not a number until it has been left once, and 0 after a clearing.
void setPos(qreal position);
[[nodiscard]] qreal getPos();

void cearCache();

} // namespace LikeTeacherData
