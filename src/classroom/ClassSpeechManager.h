// The class audio: one connection to a lesson's room on the media server, and the live stream that plays on it. A
// connection that fails or is lost stays silent, and the class goes on without sound.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace ClassSpeechManager {

inline constexpr auto CONNECT = "connect";
inline constexpr auto NO_FOUND_STREAM = "no_found_stream";
extern EventDispatcher Dis;

// A lesson has one room, and in it one stream, which the teacher and whoever has the word take turns to publish.
[[nodiscard]] QString roomAddress(const QString &roomId);
[[nodiscard]] QString streamOf(const QString &name);

void Create(const QString &roomId);
void OpenStream(const QString &streamName);
// The connection stays.
void CloseStream();
void destory();

// From `Create` until `destory` or a failure.
[[nodiscard]] bool isRunning();

} // namespace ClassSpeechManager
