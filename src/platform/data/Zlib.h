// zlib streams (RFC 1950), held whole in memory.
#pragma once

#include <QByteArray>

#include <optional>

namespace Zlib {

[[nodiscard]] QByteArray compress(const QByteArray &bytes);
// Gives nothing for a damaged or truncated stream, or one that holds more than `maxSize` bytes.
[[nodiscard]] std::optional<QByteArray> decompress(const QByteArray &stream, qsizetype maxSize);

} // namespace Zlib
