// A stream gives the same frames however it is cut.
#include "platform/data/Zlib.h"
#include "platform/net/FrameCodec.h"

#include <QtEndian>

namespace {

std::pair<int, bool> framesAndBreak(const QByteArray &stream, qsizetype step) {
    FrameCodec::Reader reader;
    int frames = 0;
    for (qsizetype at = 0; at < stream.size(); at += step) {
        reader.append(stream.mid(at, step));
        while (reader.next())
            ++frames;
    }
    return {frames, reader.isBroken()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size) {
    // The input goes in twice: as the content of a sound frame, which chance would never build, and as it is.
    const QByteArray input(data, qsizetype(size));
    const auto body = Zlib::compress(input);
    const auto length = qToBigEndian(qint32(body.size()));
    const QByteArray stream = QByteArray(reinterpret_cast<const char *>(&length), sizeof length) + body + input;
    if (framesAndBreak(stream, stream.size()) != framesAndBreak(stream, 3))
        std::abort();
    return 0;
}
