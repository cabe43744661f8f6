// Publishes the student's voice into the class stream. The microphone captures only from `publishLiveStream` to
// `destory`; without one nothing is published.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace MicManager {

inline constexpr auto CONNECT = "connect";
extern EventDispatcher Dis;

// Chooses the microphone, without opening it.
void Init();
// Replaces the connection, so there is never more than one publisher.
void connectStream(const QString &roomId);
void publishLiveStream(const QString &videoName);
// Also abandons a connection that is still being made.
void destory();

} // namespace MicManager
