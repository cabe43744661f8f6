// The chat of the student's live lesson, in order of arrival. Every addition is announced, and mirrored to the log
// "<lesson id>.txt", which is never read back.
#pragma once

#include "classroom/chat/ChatRecord.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace IMMessageData {

inline constexpr auto DATA_CHANGE = "data_change";
extern EventDispatcher Dis;

// Begins an empty chat, unless the same student is only returning to the same lesson, as after a lost link: the
// service does not send what was said again.
void Init(int lessonId);
[[nodiscard]] bool belongsTo(int lessonId, int accountId);

// Takes the list of a "5304" frame. Anything but a readable text or a picture is ignored.
void AddData(const Value &payload);
// A message that the student has sent.
void AddDataSelf(ChatRecord::Type type, const QString &contents);
// `index` counts from 1; one outside the chat is ignored.
void AddBitmapdata(const QImage &picture, int index);

[[nodiscard]] const Value::Items &GetData();
[[nodiscard]] std::optional<ChatRecord> GetNewData();

} // namespace IMMessageData
