#include "core/net/SocketManager.h"

#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/ViewManager.h"
#include "platform/events/Timer.h"
#include "platform/net/FrameCodec.h"
#include "platform/net/TcpClient.h"

#include <deque>
#include <utility>

namespace SocketManager {

EventDispatcher Dis;

namespace {

constexpr auto kSendGap = 500ms;
constexpr auto kHeartbeatInterval = 10s;
constexpr auto kLongestSilence = 50s;
constexpr auto kLoginWait = 15s;
constexpr auto kServerHeartbeat = "5001";

void onLost();
void onHeartbeat();
void sendNext();

// All that ends with a connection. Dropping it stops its timers and forgets the frames still waiting either way.
struct Link {
    std::optional<TcpClient> socket;
    FrameCodec::Reader reader;
    std::deque<QByteArray> waitingFrames;
    Callback<> onSent;
    std::optional<Duration> ReviceTime; // of the server's last heartbeat
    Timer sendTimer{kSendGap, {Owner::forever(), sendNext}, Timer::Mode::Once};
    Timer loginTimer{kLoginWait, {Owner::forever(), onLost}, Timer::Mode::Once};
    Timer HeartTimer{kHeartbeatInterval, {Owner::forever(), onHeartbeat}};
};

std::unique_ptr<Link> current;
std::optional<Duration> SendTime;
bool NeedSendJoinMsg = false; // the link is a reconnect, whose login reply restarts the class entry

void reconnect() {
    NeedSendJoinMsg = true;
    CreateLink();
}

void onLost() {
    AlertManager::Dis.once(AlertManager::OK_CLICK, reconnect);
    AlertManager::showNetworkError();
    onClose();
}

void sendNext() {
    if (!current->socket->isConnected())
        return onLost();
    SendTime = Clock::now();
    current->socket->send(current->waitingFrames.front());
    current->waitingFrames.pop_front();
    if (current->waitingFrames.empty())
        std::exchange(current->onSent, {})();
    else
        current->sendTimer.restart();
}

void onConnected() {
    current->HeartTimer.start();
    sendMsg(SocketConfig::LOGIN_PDU, Value::list({AccountData::accountID(), AccountData::Token()}));
}

void onHeartbeat() {
    if (current->ReviceTime && Clock::now() - *current->ReviceTime > kLongestSilence)
        onLost();
    else
        sendMsg(SocketConfig::HEART_PDU);
}

void onReceived(const QByteArray &bytes) {
    current->reader.append(bytes);
    while (const auto frame = current ? current->reader.next() : std::nullopt) { // a listener may close the link
        const auto type = QString::number((*frame)["pduType"].toInt());
        if (type == kServerHeartbeat)
            current->ReviceTime = Clock::now();
        if (type == SocketConfig::LOGIN_PDU) {
            current->loginTimer.stop();
            LockScreenManager::UnLock();
            if (std::exchange(NeedSendJoinMsg, false))
                return ViewManager::SwapView("ClassCenterView");
        }
        Dis.dispatch(type, (*frame)["pduData"]);
    }
    if (current && current->reader.isBroken())
        onLost();
}

} // namespace

void CreateLink() {
    LockScreenManager::Lock();
    current = std::make_unique<Link>();
    current->loginTimer.start();
    current->socket.emplace(AppConfig::SERVER_IP, AppConfig::LINK_PORT,
                            TcpClient::Handlers{.connected = {Owner::forever(), onConnected},
                                                .received = {Owner::forever(), onReceived},
                                                .lost = {Owner::forever(), onLost}});
}

// One queue, so that frames leave in the order of the calls, each at least 500 ms after the one before: a hand raised
// and lowered, or a join and its question, never reach the service the wrong way round.
void sendMsg(const QString &pduType, const Value &pduData, int pduID) {
    if (!current)
        return onLost();
    const auto frame = Value::record({{"pduID", pduID}, {"pduType", pduType.toInt()}, {"pduData", pduData}});
    current->waitingFrames.push_back(FrameCodec::encode(frame));
    if (current->waitingFrames.size() > 1)
        return;
    if (SendTime && Clock::now() - *SendTime < kSendGap)
        current->sendTimer.restart();
    else
        sendNext();
}

void afterSending(Callback<> onSent) {
    if (current && !current->waitingFrames.empty())
        current->onSent = std::move(onSent);
    else
        onSent();
}

bool isOpen() {
    return current != nullptr;
}

void onClose() {
    current.reset();
    Dis.dispatch(SOCKET_CLOSE);
}

} // namespace SocketManager
