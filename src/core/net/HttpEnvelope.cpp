#include "core/net/HttpEnvelope.h"

#include "platform/data/Json.h"
#include "platform/net/Url.h"

using namespace AppConfig;
using HttpManager::Request;
using HttpManager::Type;

namespace HttpEnvelope {

namespace {

constexpr int kStudentRole = 1;

// The addresses that are asked before there is a session.
bool takesDataField(const QString &url) {
    return QStringList{LOGIN_ADDRESS,
                       REG_ADDRESS,
                       CONFIG_DATA_ADDRESS,
                       REG_GET_REG_SMS_ADDRESS,
                       GET_PHONE_FROM_ACCOUNT_ADDRESS,
                       RESET_PASSWORD_ADDRESS,
                       REG_CHECK_ACCOUNT_ADDRESS}
        .contains(url);
}

bool isWebApi(const QString &url) {
    return QStringList{GET_EXAM_DATA_ADDRESS, GET_EXAM_CLIP_ADDRESS, GET_EXAM_CLIP_ADDRESS_PAD, GET_HEAD_ADDRESS}
        .contains(url);
}

bool isStaticFile(const QString &url) {
    return isVersionFile(url) || url.contains(".jpg") || url.contains(ORO_POINT_CONFIG_URL) || url.contains(IMAGE_URL);
}

// An advert's record may name any host for its picture: the session token goes only to the service's own.
bool mayCarryToken(const Request &request) {
    return request.type != Type::Advert || Url::host(request.url) == SERVER_IP.toLower();
}

// The query value that says whose picture is uploaded; nothing for an address that takes no upload.
std::optional<QString> uploadSubject(const Request &request, const Session &session) {
    if (request.url == ANSWER_IMG_UPLOADURL)
        return request.param["accountId"].toText();
    if (request.url == IM_IMG_UPLOADURL)
        return request.param["data"].toText();
    if (request.url == HEAD_UPLOADURL)
        return Json::text(
            Value::record({{"account", session.account}, {"accountID", session.accountID}, {"role", kStudentRole}}));
    return {};
}

std::optional<QByteArray> textBody(const Request &request, const Session &session) {
    if (takesDataField(request.url))
        return "data=" + Json::write(request.param); // the service expects it unescaped
    if (isWebApi(request.url))
        return Json::write(request.param);
    if (isStaticFile(request.url))
        return {};
    if (!session.token.isEmpty() && mayCarryToken(request))
        request.param.set("token", session.token);
    return Json::write(request.param);
}

QMap<QByteArray, QByteArray> headers(Type type) {
    switch (type) {
    case Type::ExamPackage:
    case Type::Advert: return {{"Content-Type", "application/json"}};
    case Type::Upload: return {{"Content-Type", "application/octet-stream"}};
    default: return {};
    }
}

} // namespace

Http::Request wrap(const Request &request, const Session &session, const QString &cacheBuster) {
    if (!request.pduId.isEmpty())
        request.param.set("action", request.pduId);
    if (const auto subject = uploadSubject(request, session)) {
        return {.url = request.url + "?data=" + Url::encodeQuery(*subject),
                .body = request.param["imgData"].toBytes(),
                .headers = headers(Type::Upload)};
    }
    return {.url = request.url.contains('?') ? request.url : request.url + "?n=" + cacheBuster,
            .body = textBody(request, session),
            .headers = headers(request.type)};
}

bool isVersionFile(const QString &url) {
    return url.contains(GET_VERSION_UPDATE_ANDROID_ADDRESS) || url.contains(GET_VERSION_UPDATE_IOS_ADDRESS);
}

} // namespace HttpEnvelope
