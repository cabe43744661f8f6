/*
 * Packs in a single call and unpacks chunk by chunk, since the unpacked size is not known
 * beforehand.
 */
#include "platform/data/Zlib.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <array>
#include <zlib.h>

QByteArray Zlib::compress(const QByteArray &bytes) {
    // The largest size the result can have, so one call is enough. compress() then replaces it
    // with the length really written.
    auto size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    const int status = ::compress(reinterpret_cast<Bytef *>(stream.data()), &size,
                                  reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size()));
    stream.truncate(status == Z_OK ? qsizetype(size) : 0);
    return stream;
}

std::optional<QByteArray> Zlib::decompress(const QByteArray &stream, qsizetype maxSize) {
    z_stream state{.next_in = reinterpret_cast<const Bytef *>(stream.constData()), .avail_in = uInt(stream.size())};
    if (inflateInit(&state) != Z_OK)
        return {};
    const auto release = qScopeGuard([&] { inflateEnd(&state); });

    QByteArray bytes;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // Truncated input ends the loop as well: once inflate() can make no progress it returns an
    // error, not Z_STREAM_END, and the bytes gathered so far are dropped.
    while (status == Z_OK) {
        state.next_out = reinterpret_cast<Bytef *>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        const auto count = qsizetype(chunk.size() - state.avail_out);
        if (bytes.size() + count > maxSize)
            return {};
        bytes.append(chunk.data(), count);
    }
    return status == Z_STREAM_END ? std::optional(bytes) : std::nullopt;
}
