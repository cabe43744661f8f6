// AMF3, the binary form of the classroom link's values.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace Amf3 {

// Records go out as anonymous objects, whole numbers within 29 bits as integers, a `Value::collection` as the list
// collection, functions and carried objects as undefined.
[[nodiscard]] QByteArray encode(const Value &value);

// Reads the first value. Objects of any class, dictionaries and arrays with named members become records; vectors
// become lists, dates epoch milliseconds, XML its text, and the list collection a `Value::collection`.
//
// Gives nothing for input that is truncated, refers to a value from within that value, or would be too deep or too
// large with its references written out. Any walk over the result is therefore bounded.
[[nodiscard]] std::optional<Value> decode(const QByteArray &bytes);

} // namespace Amf3
