/*
 * Checks how a request becomes an address, a body and headers, without sending anything. Each test
 * calls load() first, because both the requests and the expected values are built from the loaded
 * addresses. The last argument of wrap() comes back as the n of the query, so a fixed "0.5" makes
 * the whole address predictable.
 */
#include "core/net/HttpEnvelope.h"

#include "platform/data/Json.h"
#include "support/Loop.h"

#include <gtest/gtest.h>

using namespace AppConfig;
using HttpManager::Type;

namespace {

// The name holds Chinese characters and a '#' because it has to travel inside a query, where a
// bare '#' would start the fragment and cut the rest off.
const HttpEnvelope::Session kSession{.account = "小明#1", .accountID = 7, .token = "T"};

} // namespace

TEST(HttpEnvelope, AddressDecidesQueryAndBody) {
    load();
    // Changed after load(), so the row for this address passes only if wrap() compares with the
    // current value of the variable.
    GET_EXAM_DATA_ADDRESS = "http://replaced.example/paper";
    const QByteArray plain = R"({"a":"中&"})";
    const QByteArray withToken = R"({"a":"中&","token":"T"})";
    const QByteArray json = "application/json";
    // An empty pair of braces for body means that no body is sent, which std::optional keeps apart
    // from a body of zero bytes. A row that stops before contentType expects an empty one.
    const struct {
        QString url;
        Type type;
        QString query;
        std::optional<QByteArray> body;
        QByteArray contentType;
    } cases[] = {
        {LOGIN_ADDRESS, Type::Ordinary, "?n=0.5", "data=" + plain},
        {REG_ADDRESS, Type::Ordinary, "", "data=" + plain},
        {GET_EXAM_DATA_ADDRESS, Type::Ordinary, "?n=0.5", plain},
        {GET_EXAM_CLIP_ADDRESS, Type::ExamPackage, "?n=0.5", plain, json},
        {GET_CLIP_URL_SVC, Type::ExamPackage, "?n=0.5", withToken, json},
        {GET_VERSION_UPDATE_IOS_ADDRESS + "?n=1", Type::Ordinary, "", {}},
        {ORO_POINT_CONFIG_URL, Type::Ordinary, "?n=0.5", {}},
        {IMAGE_URL + "1.png", Type::AnswerPicture, "?n=0.5", {}},
        {IM_PIC_URL + "1.jpg", Type::ChatPicture, "?n=0.5", {}},
        {IM_PIC_URL + "1.png", Type::ChatPicture, "?n=0.5", withToken},
        {REG_RULE_URL, Type::Ordinary, "?n=0.5", withToken},
        {PARTNER_SEARCH_URL, Type::Ordinary, "", withToken},
        {"http://127.0.0.1:8888/ad.png", Type::Advert, "?n=0.5", withToken, json},
        {"http://ads.example/ad.png", Type::Advert, "?n=0.5", plain, json},
        {"http://127.0.0.1@ads.example/ad.png", Type::Advert, "?n=0.5", plain, json},
    };
    for (const auto &[url, type, query, body, contentType] : cases) {
        SCOPED_TRACE(url.toStdString());
        // The record is parsed anew for each row, because wrap() writes the token into the record
        // it is given. A shared one would carry the token into later rows that expect none.
        const auto sent = HttpEnvelope::wrap({.url = url, .param = *Json::parse(plain), .type = type}, kSession, "0.5");
        EXPECT_EQ(sent.url, url + query);
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(sent.headers["Content-Type"], contentType);
    }
}

TEST(HttpEnvelope, UploadsNameTheirSubjectInTheQuery) {
    load();
    const auto param =
        Value::record({{"accountId", 12}, {"data", Value::list({1210, "5", 3})}, {"imgData", Value::bytes("PNG")}});
    // One param serves all three addresses. The first takes accountId, the second joins the list
    // 1210, "5", 3 with commas whether an item is a number or text, and the third uses neither but
    // writes the session as percent-encoded JSON, in which '#' becomes %23.
    const std::pair<QString, const char *> cases[] = {
        {ANSWER_IMG_UPLOADURL, "?data=12"},
        {IM_IMG_UPLOADURL, "?data=1210,5,3"},
        {HEAD_UPLOADURL, "?data=%7B%22account%22:%22%E5%B0%8F%E6%98%8E%231%22,%22accountID%22:7,%22role%22:1%7D"},
    };
    for (const auto &[url, query] : cases) {
        const auto sent = HttpEnvelope::wrap({.url = url, .param = param, .type = Type::Upload}, kSession, "0.5");
        EXPECT_EQ(sent.url, url + query);
        // Only the bytes of imgData form the body; no token or other field is added to them.
        EXPECT_EQ(sent.body, "PNG");
        EXPECT_EQ(sent.headers["Content-Type"], "application/octet-stream");
    }
}

TEST(HttpEnvelope, WritesActionAndTokenIntoTheCallersRecord) {
    load();
    // The request is const, yet its param has gained a token at the end: const covers the Value
    // but not the record it refers to.
    const HttpManager::Request request{.url = PDU_ADDRESS, .param = Value::record({{"type", 1}}), .pduId = "2600"};
    // An empty session adds no token. The second call finds "action" already there and overwrites
    // it, so the key appears once and keeps its place before "token".
    EXPECT_EQ(HttpEnvelope::wrap(request, {}, "0.5").body, R"({"type":1,"action":"2600"})");
    EXPECT_EQ(HttpEnvelope::wrap(request, kSession, "0.5").body, R"({"type":1,"action":"2600","token":"T"})");
    EXPECT_EQ(request.param["token"], "T");
}
