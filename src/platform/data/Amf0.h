// AMF0, the binary form of the commands that a media server and its clients exchange.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace Amf0 {

// Writes the values one after the other, as a command carries them. Numbers go out as doubles, records as anonymous
// objects, lists as strict arrays, texts longer than 65,535 bytes as long strings, and functions, bytes and carried
// objects as undefined.
[[nodiscard]] QByteArray encode(const Value::Items &values);

// Reads values until the input ends. Objects of any class and ECMA arrays become records, dates epoch milliseconds,
// XML its text, and the unsupported marker undefined.
//
// Gives nothing for input that is truncated, holds a reference, a movie clip, a record set or a switch to AMF3, or is
// nested too deeply. The result is never larger than its input in values, so any walk over it is bounded.
[[nodiscard]] std::optional<Value::Items> decode(QByteArrayView bytes);

} // namespace Amf0
