// JSON to and from `Value`. Members keep their order, and numbers their shortest form (12, 9.9).
#pragma once

#include "platform/data/Value.h"

#include <QAnyStringView>

#include <optional>

namespace Json {

// Takes UTF-8 bytes or a string, and any value at the top. Empty, malformed, oversized and too deeply nested input
// give nothing.
[[nodiscard]] std::optional<Value> parse(QAnyStringView json);

// Compact, with no white space. What JSON cannot hold (undefined, bytes, functions, objects) is left out of a record
// and is null elsewhere; NaN and a list or record within itself are null.
[[nodiscard]] QString text(const Value &value);
// The same in UTF-8.
[[nodiscard]] QByteArray write(const Value &value);

} // namespace Json
