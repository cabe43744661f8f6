// The messages of an RTMP connection, cut into chunks on their way out and put together again on their way in.
#pragma once

#include <QByteArray>

#include <map>
#include <optional>

namespace RtmpChunks {

enum class Type : quint8 {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowSize = 5,
    PeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    Amf3Data = 15,
    Amf3SharedObject = 16,
    Amf3Command = 17,
    Amf0Data = 18,
    Amf0SharedObject = 19,
    Amf0Command = 20,
    Aggregate = 22,
};

struct Message {
    Type type{};
    quint32 streamId = 0;
    quint32 timestamp = 0; // milliseconds
    QByteArray payload;
};

inline constexpr qsizetype kDefaultChunkSize = 128;
// No chunk is longer than a message, whose length has 24 bits.
inline constexpr qsizetype kLongestChunk = 0xFFFFFF;

// The message as chunks of `chunkStream` (2 to 63), each holding at most `chunkSize` bytes of it. The first carries
// the whole header, the others none.
[[nodiscard]] QByteArray write(const Message &message, int chunkStream, qsizetype chunkSize);

// Puts messages together however their bytes arrive, and follows the peer's chunk size and abort messages itself.
// Whatever it holds stays within a few megabytes, whatever the peer sends.
class Reader {
public:
    static constexpr qsizetype kLongestMessage = 1 << 20;
    static constexpr qsizetype kMostPending = 4 << 20; // of all messages begun and not yet complete

    void append(QByteArrayView bytes);
    // The next whole message of a type that the format knows, other than the two that the reader keeps to itself.
    [[nodiscard]] std::optional<Message> next();
    // Whether the peer has broken the format: a chunk size of 0 or beyond `kLongestChunk`, an unknown message type, a
    // message longer than `kLongestMessage`, too much begun at once, or a chunk that refers to a header never sent.
    // No later message is given then.
    [[nodiscard]] bool isBroken() const { return _isBroken; }

private:
    // What the chunks of a stream leave out, since it is as before.
    struct Header {
        Type type{};
        quint32 streamId = 0;
        quint32 timestamp = 0;
        quint32 length = 0;
        quint32 delta = 0;
        bool hasExtendedTime = false;
        bool isBegun = false; // one has been read
    };
    struct ChunkStream {
        Header header;
        QByteArray partial;
    };

    [[nodiscard]] std::optional<Message> nextChunk(bool &isWaiting);
    [[nodiscard]] bool keep(const Message &message);
    bool fail();

    QByteArray _waiting;
    qsizetype _read = 0; // of `_waiting`
    std::map<quint32, ChunkStream> _streams;
    qsizetype _chunkSize = kDefaultChunkSize;
    qsizetype _pending = 0;
    bool _isBroken = false;
};

} // namespace RtmpChunks
