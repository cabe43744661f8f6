/*
 * Turns values into length-prefixed compressed frames and cuts a received byte stream back into
 * values; bytes gather in the reader until the frame at their front is whole.
 */
#include "platform/net/FrameCodec.h"

#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"

#include <QtEndian>

namespace FrameCodec {

namespace {

constexpr qsizetype kHeaderSize = sizeof(qint32);

} // namespace

QByteArray encode(const Value &value) {
    const auto body = Zlib::compress(Amf3::encode(value));
    QByteArray header(kHeaderSize, '\0');
    qToBigEndian(qint32(body.size()), header.data());
    return header + body;
}

void Reader::append(const QByteArray &bytes) {
    if (!_isBroken)
        _waiting += bytes;
}

std::optional<Value> Reader::next() {
    while (const auto body = nextBody()) {
        const auto inflated = Zlib::decompress(*body, kMaxInflatedSize);
        if (auto value = inflated ? Amf3::decode(*inflated) : std::nullopt)
            return value;
    }
    return {};
}

std::optional<QByteArray> Reader::nextBody() {
    if (_waiting.size() < kHeaderSize)
        return {};
    // A header of 00 00 00 05 gives 5, so nine bytes must be waiting before the frame is cut out.
    const qsizetype length = qFromBigEndian<qint32>(_waiting.constData());
    // A length that no frame can have means the stream is lost: waiting for that many bytes would hold the link.
    _isBroken = length < 0 || length > kMaxBodySize;
    // A bad length stays at the front of the buffer, so a later call reads it again and the reader
    // stays broken.
    if (_isBroken || _waiting.size() < kHeaderSize + length)
        return {};
    auto body = _waiting.sliced(kHeaderSize, length);
    _waiting.remove(0, kHeaderSize + length);
    return body;
}

} // namespace FrameCodec
