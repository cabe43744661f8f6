// A downloading clip. It keeps the packets as they came, and decodes only what is about to be heard.
#pragma once

#include "platform/modules/audio/Decoder.h"

class FlvClip final : public ClipDownload {
public:
    explicit FlvClip(const QUrl &address);

    [[nodiscard]] Progress progress() const override { return _reader.progress(); }
    void seek(std::chrono::milliseconds position) override;
    [[nodiscard]] SampleBuffer read(std::size_t count) override;

private:
    void collect();
    void decodeUntil(std::int64_t end);
    void addSilenceUntil(std::int64_t end);

    FlvReader _reader;
    std::vector<AudioPacket> _packets;
    std::size_t _nextPacket = 0;
    Decoder _decoder;
    // Places are counted in samples from the clip's beginning.
    std::int64_t _position = 0;
    std::int64_t _decodedEnd = 0;
    std::int64_t _gapEnd = 0;
    SampleBuffer _decoded; // the stretch just before `_decodedEnd`
};
