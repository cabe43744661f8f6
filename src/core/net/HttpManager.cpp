#include "core/net/HttpManager.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpEnvelope.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "platform/data/Json.h"
#include "platform/device/Storage.h"
#include "platform/events/Timer.h"
#include "platform/net/Url.h"

#include <map>

namespace HttpManager {

EventDispatcher Dis;
bool LongLock = false;

namespace {

constexpr auto kDeadlineCheckInterval = 1s;
constexpr auto kDownloadRetryDelay = 100ms;

constexpr auto kNetworkFailureKey = "httpManagerNetError";
constexpr auto kReplyFailureKey = "httpLoginedError";

// Two values of a reply's `action` that end the session. They differ only in the alert's text.
constexpr int kSessionExpired = 5000;
constexpr int kSessionRefused = 6200;

const QStringList kRawTextReplies = {
    ApiConfig::VERSION_MESSAGE,
    ApiConfig::GET_REG_RULE_MESSAGE,
    ApiConfig::GET_REG_SMS_CODE_MESSAGE,
    ApiConfig::GET_PHONE_FROM_ACCOUNT_MESSAGE,
    ApiConfig::RESET_PASSWORD_MESSAGE,
    ApiConfig::CHECK_ACCOUNT_MESSAGE,
    ApiConfig::GET_ORO_POINT_CONFIG_MESSAGE,
};

struct Outstanding {
    Request request;
    Http::Handle loader;
    std::optional<Duration> outTime;
};

std::map<RequestId, Outstanding> RequestQueue;
RequestId lastId = 0;

void lockInput(const QString &url) {
    using LockScreenManager::Caption;
    if (HttpEnvelope::isVersionFile(url))
        LockScreenManager::Lock(true, Caption::UpdateCheck);
    else if (url == AppConfig::ANSWER_IMG_UPLOADURL || url == AppConfig::IM_IMG_UPLOADURL)
        LockScreenManager::Lock(true, Caption::PictureUpload);
    else if (!LongLock)
        LockScreenManager::Lock();
}

void returnToLogin() {
    NavManager::HideNav();
    ViewManager::SwapView("LoginView");
}

void fail(const Request &request, const char *textKey, const Callback<> &afterOk) {
    LockScreenManager::UnLock();
    LongLock = false;
    if (request.funReplaceAlert.isSet())
        return request.funReplaceAlert();
    AlertManager::ShowAlert(LanguageManager::getString(textKey), AlertType::Ok);
    if (afterOk)
        AlertManager::Dis.once(AlertManager::OK_CLICK, afterOk.owner(), [afterOk] { afterOk(); });
}

void failOnNetwork(const Request &request) {
    fail(request, kNetworkFailureKey, request.errorCallback);
}

void announce(RequestId id, const Request &request, const Value &reply) {
    request.onReply(reply);
    Dis.dispatch(ReplyEvent(request.msgNo, reply, id));
}

void onTextReply(RequestId id, const Request &request, const QString &text) {
    if (!LongLock)
        LockScreenManager::UnLock();
    const auto reply = kRawTextReplies.contains(request.msgNo) ? Value(text) : Json::parse(text);
    if (!reply)
        fail(request, kReplyFailureKey, request.errorCallback);
    else if ((*reply)["action"] == kSessionExpired)
        fail(request, kReplyFailureKey, {Owner::forever(), returnToLogin});
    else if ((*reply)["action"] == kSessionRefused)
        fail(request, kNetworkFailureKey, {Owner::forever(), returnToLogin});
    else
        announce(id, request, *reply);
}

void saveDownload(RequestId id, const Request &request, const QByteArray &bytes) {
    if (bytes.isEmpty() || !Storage::isPlainName(*request.fileName))
        return request.errorCallback();
    const auto name = QString(request.type == Type::Advert ? "adDir/%1.jpg" : "examRes/%1.zip").arg(*request.fileName);
    if (!Storage::write(name, bytes))
        return failOnNetwork(request);
    announce(id, request, Value::record({{"path", Storage::nativePath(name)}}));
}

void onReply(RequestId id, const Http::Reply &reply) {
    const auto request = std::move(RequestQueue.extract(id).mapped().request);
    if (!reply.ok)
        failOnNetwork(request);
    else if (request.type == Type::Ordinary || request.type == Type::Upload)
        onTextReply(id, request, QString::fromUtf8(reply.body));
    else if (request.fileName)
        saveDownload(id, request, reply.body);
    else
        request.onReply(Value::record({{"by", Value::bytes(reply.body)}, {"otherParam", request.otherParam}}));
}

void onProgress(Http::Progress progress) {
    Dis.dispatch(PROGRESS, Value::record({{"now", progress.received}, {"max", progress.expected}}));
}

void failOverdueRequests() {
    const auto isOverdue = [](const auto &entry) {
        return entry.second.outTime && *entry.second.outTime < Clock::now();
    };
    while (true) { // from the start each time, since a failure function may send requests
        const auto entry = std::ranges::find_if(RequestQueue, isOverdue);
        if (entry == RequestQueue.end())
            return;
        const auto overdue = std::move(RequestQueue.extract(entry).mapped());
        overdue.loader.abandon();
        failOnNetwork(overdue.request);
    }
}

void send(RequestId id, const Request &request) {
    if (request.needLock)
        lockInput(request.url);
    const bool isDownload = request.type == Type::ExamPackage || request.type == Type::Advert;
    if (isDownload && !RequestQueue.empty())
        return Timer::after(kDownloadRetryDelay, Owner::forever(), [id, request] { send(id, request); });

    const HttpEnvelope::Session session{AccountData::Account(), AccountData::accountID(), AccountData::Token()};
    RequestQueue[id] = {
        .request = request,
        .loader = Http::send(HttpEnvelope::wrap(request, session, Url::randomFraction()),
                             {Owner::forever(), std::bind_front(onReply, id)}, {Owner::forever(), onProgress}),
        .outTime = request.waitTime > 0ms ? std::optional(Clock::now() + request.waitTime) : std::nullopt,
    };
}

} // namespace

RequestId DoRequest(const Request &request) {
    static Timer SecTimer(kDeadlineCheckInterval, {Owner::forever(), failOverdueRequests});
    SecTimer.start();
    const auto id = ++lastId;
    send(id, request);
    return id;
}

void cancel(RequestId id) {
    const auto entry = RequestQueue.extract(id);
    if (entry.empty())
        return;
    entry.mapped().loader.cancel();
    if (entry.mapped().request.needLock && !LongLock)
        LockScreenManager::UnLock();
}

} // namespace HttpManager
