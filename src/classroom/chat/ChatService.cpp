#include "classroom/chat/ChatService.h"

#include "classroom/chat/IMMessageData.h"
#include "core/base/AccountData.h"
#include "core/base/CommPicture.h"
#include "core/net/HttpManager.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "exams/ClassData.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/net/Url.h"

#include <algorithm>

namespace {

constexpr auto kHandRequest = "12";
constexpr auto kPictureWait = 30s;

Value lessonId() {
    return ClassData::Data ? ClassData::Data->lessonId() : Value();
}

// Empty unless the service has stored the picture: a refusal's message is no path, and a record made of it would
// show the student a picture that nobody else sees.
QString storedPath(const Value &reply) {
    const bool isRefused = !reply["retCode"].isNil() && reply["retCode"] != HttpManager::SUCCESS_CODE;
    return !isRefused && reply["message"].isText() ? reply["message"].toText() : QString();
}

} // namespace

void ChatService::sendText(const QString &text, int page) {
    const auto message =
        Value::record({{"timeId", Clock::wallMs()}, {"duration", 0}, {"msgContent", Value::bytes(text.toUtf8())}});
    SocketManager::sendMsg(
        SocketConfig::LESSON_SEND_IM_MESSAGE_PDU,
        Value::list({lessonId().toText(), QString::number(page), QString::number(int(ChatRecord::Type::Text)),
                     Value::bytes(Amf3::encode(message))}));
    if (SocketManager::isOpen())
        IMMessageData::AddDataSelf(ChatRecord::Type::Text, text);
}

// The upload outlives the classroom screen, which a reconnect or a look at the results replaces. Each upload hears its
// own reply, so that of two overlapping ones the second picture is not lost from the student's chat.
void ChatService::sendPicture(const QByteArray &jpeg, int page) {
    const int lesson = lessonId().toInt();
    const int account = AccountData::accountID();
    const auto onStored = [lesson, account](const Value &reply) {
        if (account != AccountData::accountID() || !IMMessageData::belongsTo(lesson, account))
            return;
        if (const auto path = storedPath(reply); path.isEmpty())
            AlertManager::showNetworkError();
        else
            IMMessageData::AddDataSelf(ChatRecord::Type::Picture, path);
    };
    const auto subject = Value::list({Value(AppConfig::UPLOAD_IM_IMAGE_PDU).toInt(), lesson, account, page});
    HttpManager::DoRequest({.url = AppConfig::IM_IMG_UPLOADURL,
                            .param = Value::record({{"data", Json::text(subject)}, {"imgData", Value::bytes(jpeg)}}),
                            .msgNo = ApiConfig::UPLOAD_IM_PIC_MESSAGE,
                            .type = HttpManager::Type::Upload,
                            .needLock = false,
                            .onReply = {Owner::forever(), onStored}});
}

void ChatService::sendHand(bool raised) {
    SocketManager::sendMsg(SocketConfig::LESSON_INFO_PDU,
                           Value::list({kHandRequest, lessonId().toText(), QString::number(AccountData::accountID()),
                                        raised ? "1" : "0"}));
}

bool ChatService::isPlainPath(const QString &path) {
    // A server may decode more than once, and may read "..;x" as "..".
    std::optional plain = path;
    while (plain && plain->contains('%'))
        plain = Url::decodeComponent(*plain);
    const auto isForbidden = [](QChar c) {
        return QStringView(u"?#\\:").contains(c) || c.category() == QChar::Other_Control;
    };
    return plain && !plain->isEmpty() && std::ranges::none_of(*plain, isForbidden) && !('/' + *plain).contains("/..");
}

// A classmate chooses the path, which may hold no ".jpg": the picture is then asked for with the session's token, so
// the path must stay a plain file below the chat-picture folder of the service.
void ChatService::fetchPicture(const QString &path, const Callback<QImage> &done) {
    if (!done || !isPlainPath(path))
        return;
    const auto decode = [done](const Value &reply) { Comm::loadByteToBitmapdataPic(reply["by"].toBytes(), done); };
    HttpManager::DoRequest({.url = AppConfig::IM_PIC_URL + path,
                            .param = Value::record(),
                            .msgNo = ApiConfig::GET_IM_PIC_MESSAGE,
                            .type = HttpManager::Type::ChatPicture,
                            .needLock = false,
                            .waitTime = kPictureWait,
                            .onReply = {done.owner(), decode}});
}
