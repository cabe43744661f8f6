// Reads the audio packets of an FLV stream on a thread of its own, and holds them until they are taken.
#pragma once

#include "platform/modules/audio/Endpoint.h"

struct AudioPacket {
    Av::Packet data;
    std::shared_ptr<const AVCodecParameters> format; // the same object for as long as the codec stays the same
    std::chrono::milliseconds time;
};

class FlvReader {
public:
    // What to do about a stream that brings more than memory should hold.
    enum class Overflow { Break, DropOldest };

    FlvReader(Endpoint endpoint, Overflow overflow);

    [[nodiscard]] ClipDownload::Progress progress() const;
    [[nodiscard]] std::vector<AudioPacket> take();

private:
    class Shared;

    std::shared_ptr<Shared> _shared;
    Worker _worker;
};
