// The frames of the classroom link: a 4-byte big-endian length, then a zlib stream that holds one AMF3 value.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace FrameCodec {

inline constexpr qsizetype kMaxBodySize = 16 << 20;
inline constexpr qsizetype kMaxInflatedSize = 64 << 20;

[[nodiscard]] QByteArray encode(const Value &value);

// Cuts a stream into frames, however its bytes arrive.
class Reader {
public:
    void append(const QByteArray &bytes);
    // The value of the next whole frame. Frames that cannot be decoded are passed over.
    [[nodiscard]] std::optional<Value> next();
    // Whether `next` has met a negative or oversized length. No later frame can be found then.
    [[nodiscard]] bool isBroken() const { return _isBroken; }

private:
    [[nodiscard]] std::optional<QByteArray> nextBody();

    QByteArray _waiting;
    bool _isBroken = false;
};

} // namespace FrameCodec
