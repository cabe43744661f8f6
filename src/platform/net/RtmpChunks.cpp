/*
 * Cuts outgoing messages into chunks and rebuilds incoming ones from whatever bytes have arrived.
 * The reader parses one chunk at a time through a cursor over its unread bytes, and moves its read
 * position only when that chunk is whole; otherwise the chunk is parsed again from its first byte
 * after more has been appended. Chunk streams may interleave, so each has its own last header and
 * partial message. A finished message passes through keep, which acts on size changes and aborts,
 * and the others go to the caller. A format error clears the buffers and ends reading for good.
 */
#include "platform/net/RtmpChunks.h"

#include <QtEndian>

namespace {

constexpr quint32 kExtendedTime = 0xFFFFFF;
constexpr qsizetype kCompactionSize = 64 << 10;

// Big-endian numbers of up to four bytes, read from the front of a view that is known to be long enough.
quint32 bigEndian(QByteArrayView bytes, int count) {
    quint32 number = 0;
    for (int index = 0; index < count; ++index)
        number = number << 8 | quint8(bytes[index]);
    return number;
}

void appendBigEndian(QByteArray &out, quint32 number, int count) {
    for (int index = count - 1; index >= 0; --index)
        out.append(char(number >> (8 * index)));
}

// A byte cast to the enum may hold a value with no enumerator, so the known ones are listed; a new
// message type has to be added here too, or the reader breaks on it.
bool isKnown(quint8 type) {
    using enum RtmpChunks::Type;
    switch (RtmpChunks::Type(type)) {
    case SetChunkSize:
    case Abort:
    case Acknowledgement:
    case UserControl:
    case WindowSize:
    case PeerBandwidth:
    case Audio:
    case Video:
    case Amf3Data:
    case Amf3SharedObject:
    case Amf3Command:
    case Amf0Data:
    case Amf0SharedObject:
    case Amf0Command:
    case Aggregate: return true;
    }
    return false;
}

// The bytes of one chunk as far as they have arrived.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : _rest(bytes) {}

    [[nodiscard]] std::optional<quint32> number(int count) {
        if (_rest.size() < count)
            return std::nullopt;
        const auto number = bigEndian(_rest, count);
        _rest = _rest.sliced(count);
        return number;
    }

    [[nodiscard]] std::optional<QByteArrayView> bytes(qsizetype count) {
        if (_rest.size() < count)
            return std::nullopt;
        return std::exchange(_rest, _rest.sliced(count)).first(count);
    }

    [[nodiscard]] qsizetype left() const { return _rest.size(); }

private:
    QByteArrayView _rest;
};

// The id in the first byte, or past it in one byte or two, little-endian.
std::optional<quint32> chunkStreamId(Cursor &chunk, quint32 inFirstByte) {
    if (inFirstByte >= 2)
        return inFirstByte;
    const auto more = chunk.number(int(inFirstByte) + 1);
    if (!more)
        return std::nullopt;
    // A first byte of 0 with a next byte of 10 gives 74; a first byte of 1 with 02 01 after it
    // gives 64 + 2 + 1 * 256 = 322.
    return 64 + (inFirstByte == 0 ? *more : (*more >> 8) + (*more & 0xFF) * 256);
}

} // namespace

QByteArray RtmpChunks::write(const Message &message, int chunkStream, qsizetype chunkSize) {
    Q_ASSERT(chunkStream >= 2 && chunkStream < 64 && chunkSize > 0);
    const bool isExtended = message.timestamp >= kExtendedTime;
    QByteArray out;
    out.append(char(chunkStream));
    appendBigEndian(out, isExtended ? kExtendedTime : message.timestamp, 3);
    appendBigEndian(out, quint32(message.payload.size()), 3);
    out.append(char(message.type));
    const auto streamId = qToLittleEndian(message.streamId);
    out.append(reinterpret_cast<const char *>(&streamId), sizeof streamId);
    for (qsizetype at = 0;; at += chunkSize) {
        if (isExtended)
            appendBigEndian(out, message.timestamp, 4);
        out.append(message.payload.mid(at, chunkSize));
        // The test comes after the append, so an empty payload still sends its header. With a
        // chunk size of 128, 300 bytes go out as 128, 128 and 44, and 128 bytes as one chunk.
        if (at + chunkSize >= message.payload.size())
            return out;
        out.append(char(3 << 6 | chunkStream));
    }
}

void RtmpChunks::Reader::append(QByteArrayView bytes) {
    if (_isBroken)
        return;
    // Read bytes are dropped only in large lots or when nothing else is left, since a removal may
    // move all that follows.
    if (_read >= kCompactionSize || _read == _waiting.size()) {
        _waiting.remove(0, _read);
        _read = 0;
    }
    _waiting.append(bytes);
}

std::optional<RtmpChunks::Message> RtmpChunks::Reader::next() {
    // Unless the format is broken, an empty result means either a chunk still incomplete or a
    // whole chunk that does not finish its message; the flag tells them apart, and only the first
    // ends the loop.
    bool isWaiting = false;
    while (!_isBroken && !isWaiting) {
        auto message = nextChunk(isWaiting);
        if (message && !keep(*message))
            return message;
    }
    return std::nullopt;
}

std::optional<RtmpChunks::Message> RtmpChunks::Reader::nextChunk(bool &isWaiting) {
    Cursor chunk(QByteArrayView(_waiting).sliced(_read));
    const auto wait = [&] {
        isWaiting = true;
        return std::nullopt;
    };
    const auto first = chunk.number(1);
    const auto id = first ? chunkStreamId(chunk, *first & 0x3F) : std::nullopt;
    if (!id)
        return wait();
    const int format = int(*first >> 6);
    // The header is read into a copy, and kept only once the whole chunk is there.
    const auto found = _streams.find(*id);
    auto header = found == _streams.end() ? Header() : found->second.header;
    const bool isContinued = found != _streams.end() && !found->second.partial.isEmpty();
    if ((format > 0 && !header.isBegun) || (format < 3 && isContinued))
        return fail(), std::nullopt; // no header to refer to, or a new one in the middle of a message
    static constexpr int kHeaderSizes[] = {11, 7, 3, 0};
    const auto fields = chunk.bytes(kHeaderSizes[format]);
    if (!fields)
        return wait();
    quint32 time = header.hasExtendedTime ? kExtendedTime : header.delta;
    if (format < 3) {
        time = bigEndian(*fields, 3);
        header.hasExtendedTime = time == kExtendedTime;
    }
    if (format < 2) {
        header.length = bigEndian(fields->sliced(3), 3);
        header.type = Type(quint8((*fields)[6]));
    }
    if (format == 0)
        header.streamId = qFromLittleEndian<quint32>(fields->sliced(7).data());
    if (header.hasExtendedTime) {
        const auto extended = chunk.number(4);
        if (!extended)
            return wait();
        time = *extended;
    }
    // Format 0 gives a time, the others a step from the last message. A time of 1000, then a step
    // of 20, gives 1020, and a format 3 chunk that begins the next message repeats the step for
    // 1040. A chunk inside a message leaves the time alone.
    if (format == 0) {
        header.timestamp = time;
        header.delta = 0;
    } else if (!isContinued) {
        header.timestamp += time;
        header.delta = time;
    }
    header.isBegun = true;
    if (!isKnown(quint8(header.type)) || header.length > kLongestMessage)
        return fail(), std::nullopt;
    auto &stream = _streams[*id];
    // A message under way accepts format 3 only, so its length cannot change and this is never
    // negative.
    const auto size = std::min(_chunkSize, qsizetype(header.length) - stream.partial.size());
    const auto body = chunk.bytes(size);
    if (!body)
        return wait();
    _pending += size;
    if (_pending > kMostPending)
        return fail(), std::nullopt;
    _read = _waiting.size() - chunk.left();
    stream.header = header;
    stream.partial.append(*body);
    if (stream.partial.size() < qsizetype(header.length))
        return std::nullopt;
    _pending -= stream.partial.size();
    return Message{.type = header.type,
                   .streamId = header.streamId,
                   .timestamp = header.timestamp,
                   .payload = std::exchange(stream.partial, {})};
}

// The two messages that change how chunks are read are followed here and given to nobody.
bool RtmpChunks::Reader::keep(const Message &message) {
    if (message.type != Type::SetChunkSize && message.type != Type::Abort)
        return false;
    if (message.payload.size() < 4)
        return fail();
    const auto number = bigEndian(message.payload, 4);
    if (message.type == Type::SetChunkSize) {
        if (number == 0 || number > kLongestChunk)
            return fail();
        _chunkSize = qsizetype(number);
    } else if (const auto stream = _streams.find(number); stream != _streams.end()) {
        // The header stays, so later chunks can still refer to it; the count must lose exactly the
        // bytes that are cleared.
        _pending -= stream->second.partial.size();
        stream->second.partial.clear();
    }
    return true;
}

bool RtmpChunks::Reader::fail() {
    _isBroken = true;
    _waiting.clear();
    _read = 0;
    _streams.clear();
    // True lets keep return this directly, so that a message that broke the reader is not handed
    // out.
    return true;
}
