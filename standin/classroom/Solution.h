// What the stand-in's teacher writes on the board to solve a question, in class and in a recorded explanation.
#pragma once

#include "platform/data/Value.h"
#include "standin/school/Paper.h"

#include <QRgb>

namespace standin {

inline constexpr QRgb kRedInk = 0xE5392B;

// "B", "5, 6" or "√".
[[nodiscard]] QString writtenAnswer(const Question &question);
// The working and the answer as whiteboard commands. `page` counts from 1.
[[nodiscard]] Value::Items solution(const Paper &paper, int page);

} // namespace standin
