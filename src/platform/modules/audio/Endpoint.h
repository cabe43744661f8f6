// An address with the options for opening it. Addresses come from the service, so each kind of endpoint allows only
// the protocols that it needs, after a redirect too.
#pragma once

#include "platform/media/AudioEngine.h"
#include "platform/modules/audio/Av.h"
#include "platform/modules/audio/Worker.h"

#include <map>

class Endpoint {
public:
    [[nodiscard]] static Endpoint forClip(const QUrl &clip);
    [[nodiscard]] static Endpoint forPlaying(const StreamAddress &stream);
    [[nodiscard]] static Endpoint forPublishing(const StreamAddress &stream);

    // Blocks; null on failure. `stop` cuts short this and every later wait, and must outlive the connection.
    [[nodiscard]] Av::Connection open(const Worker::Stop &stop) const;

private:
    QByteArray _url;
    std::map<QByteArray, QByteArray> _options;
    int _direction = AVIO_FLAG_READ;
};
