// A stream gives the same messages however it is cut, and a publisher that hears it neither crashes nor holds on to
// more than the reader allows.
#include "platform/net/RtmpSession.h"

namespace {

using Heard = std::pair<std::vector<std::tuple<RtmpChunks::Type, quint32, quint32, QByteArray>>, bool>;

Heard messagesOf(const QByteArray &stream, qsizetype step) {
    RtmpChunks::Reader reader;
    Heard heard;
    for (qsizetype at = 0; at < stream.size(); at += step) {
        reader.append(stream.mid(at, step));
        while (const auto message = reader.next())
            heard.first.emplace_back(message->type, message->streamId, message->timestamp, message->payload);
    }
    heard.second = reader.isBroken();
    return heard;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    const QByteArray input(data, qsizetype(size));
    if (messagesOf(input, input.size()) != messagesOf(input, 3))
        std::abort();

    RtmpSession session(QUrl("rtmp://127.0.0.1/class?room=1"), "r_1");
    session.receive(QByteArray(1, 3) + QByteArray(qsizetype(2) * 1536, '\0'));
    for (qsizetype at = 0; at < input.size(); at += 7) {
        session.receive(QByteArrayView(input).sliced(at, std::min<qsizetype>(7, input.size() - at)));
        session.sendSpeex("frame", quint32(at));
        std::ignore = session.output();
    }
    session.finish();
    return 0;
}
