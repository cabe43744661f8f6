// Runs the event loop from inside a test, and prints the project's value types in failure messages.
#pragma once

#include "platform/data/Value.h"

#include <chrono>
#include <functional>
#include <ostream>

// Handles events until the condition holds; false when it did not within the (real) time allowed.
[[nodiscard]] bool runUntil(const std::function<bool()> &condition,
                            std::chrono::milliseconds limit = std::chrono::seconds(30));

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const Value &value, std::ostream *out);
