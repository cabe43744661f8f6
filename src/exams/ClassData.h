// The class that the student is in, with the rights to chat and to speak. Only the class entry stores a record.
#pragma once

#include "exams/ClassRecord.h"
#include "platform/events/EventDispatcher.h"

namespace ClassData {

// Each follows a real change of its right.
inline constexpr auto IM_POWER_CHANGE = "im_power_change";
inline constexpr auto MIC_POWER_CHANGE = "mic_power_change";
extern EventDispatcher Dis;

// Nothing while the student is in no class. Then both rights are off, and the setters do nothing.
extern std::optional<ClassRecord> Data;

void SetData(std::optional<ClassRecord> record);
void cearCache();

[[nodiscard]] bool getIMPower();
// 0 lets the student chat; anything else mutes.
void setIMPower(int val);
[[nodiscard]] bool getMicPower();
// 0 and 2 withdraw the microphone; anything else grants it.
void setMicPower(int val);

// The number that a rights frame, ["msgStatus=1", "micStatus=3"], first gives for the right of that name.
[[nodiscard]] std::optional<int> rightIn(const Value &frame, const QString &name);
inline constexpr auto kChatRight = "msgStatus";
inline constexpr auto kMicRight = "micStatus";

} // namespace ClassData
