/*
 * Builds the address and options for each kind of audio connection, and opens it through FFmpeg's
 * I/O layer. `forPublishing` starts from `forPlaying`, so a change to the playing options reaches
 * both. `open` fills a new dictionary at each call and leaves the endpoint unchanged.
 */
#include "platform/modules/audio/Endpoint.h"

namespace {

// That is 15 seconds, written as text because option values are passed as strings.
constexpr auto kSilenceLimitMicroseconds = "15000000";

} // namespace

Endpoint Endpoint::forClip(const QUrl &clip) {
    Endpoint endpoint;
    endpoint._url = clip.toEncoded();
    endpoint._options = {{"protocol_whitelist", "http,https,tcp,tls"},
                         {"rw_timeout", kSilenceLimitMicroseconds},
                         {"http_proxy", ""},
                         {"seekable", "0"},
                         {"icy", "0"}};
    return endpoint;
}

// There is no time limit here: a live stream is silent for as long as nobody publishes it.
Endpoint Endpoint::forPlaying(const StreamAddress &stream) {
    // What is left begins with a slash, which `mid(1)` drops: a room with the path `/live/1` gives
    // `live/1`.
    const auto application = stream.room.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    Endpoint endpoint;
    endpoint._url = stream.room.toEncoded() + '/' + QUrl::toPercentEncoding(stream.name);
    endpoint._options = {{"protocol_whitelist", "rtmp,rtmps,tcp,tls"},
                         {"rtmp_app", application},
                         {"rtmp_playpath", stream.name.toUtf8()},
                         {"rtmp_live", "live"},
                         {"rtmp_buffer", "100"},
                         {"tcp_nodelay", "1"}};
    return endpoint;
}

Endpoint Endpoint::forPublishing(const StreamAddress &stream) {
    auto endpoint = forPlaying(stream);
    endpoint._options.emplace("rw_timeout", kSilenceLimitMicroseconds);
    endpoint._direction = AVIO_FLAG_WRITE;
    return endpoint;
}

Av::Connection Endpoint::open(const Worker::Stop &stop) const {
    AVDictionary *options = nullptr;
    av_dict_set(&options, "tls_verify", "1", 0);
    for (const auto &[name, value] : _options)
        av_dict_set(&options, name.constData(), value.constData(), 0);
    const AVIOInterruptCB interrupt{
        .callback = [](void *opaque) { return int(static_cast<const Worker::Stop *>(opaque)->isRequested()); },
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): C takes it untyped, and the callback only reads it
        .opaque = const_cast<Worker::Stop *>(&stop)};
    AVIOContext *connection = nullptr;
    // The result code is not needed, as `connection` stays null on failure.
    avio_open2(&connection, _url.constData(), _direction, &interrupt, &options);
    // FFmpeg leaves the options that it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    return Av::Connection(connection);
}
