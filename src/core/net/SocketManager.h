// The one link to the classroom server while the student is in a live class. It logs in, paces the sends and keeps a
// heartbeat. When the link is lost it shows the network alert, whose OK reconnects and restarts the class entry.
#pragma once

#include "core/net/SocketConfig.h"
#include "platform/events/EventDispatcher.h"

namespace SocketManager {

// Follows every close.
inline constexpr auto SOCKET_CLOSE = "socket_close";

// Every frame from the server is announced here under its PDU number, with its `pduData` as the payload.
extern EventDispatcher Dis;

// Connects and logs in. Input stays locked until the reply, which is announced under `SocketConfig::LOGIN_PDU`.
void CreateLink();

// Frames leave in call order, at least 500 ms apart. Sending with no link counts as losing it.
void sendMsg(const QString &pduType, const Value &pduData = nullptr, int pduID = 0);
// Calls back once every frame has left: at once when none is waiting, never when the link closes first.
void afterSending(Callback<> onSent);
// From `CreateLink` until the link is closed or lost.
[[nodiscard]] bool isOpen();

// Leaves the link with no alert, and drops the frames that have not left yet.
void onClose();

} // namespace SocketManager
