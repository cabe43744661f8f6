// The coin account: the balance, one-time keys and payments.
#include "standin/routes/Payment.h"

#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"

#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace standin {
namespace {

Student &holderOf(const Request &request) {
    auto &student = request.student();
    request.expect("account", student.account);
    return student;
}

Reply tellBalance(const Request &request) {
    return success({{"data", holderOf(request).coins}});
}

Reply issueKey(const Request &request) {
    const auto &student = holderOf(request);
    auto &till = request.service().state<Till>();
    const auto key = QUuid::createUuid().toString(QUuid::Id128).left(16);
    till.unusedKeys[++till.lastKeyId] = {student.id, key.toUtf8()};
    return success({{"encrypt_id", till.lastKeyId}, {"encrypt_key", key}});
}

Reply takePayment(const Request &request) {
    static const QRegularExpression orderNumber(R"(^D\d{10}R0\d{9}$)");
    request.text("encrypt_id");
    const auto order = openEnvelope(request);
    auto &student = holderOf(order);
    const auto &course = known(order.school().course(order.id("productCode")));
    order.expect("beneAccount", order.school().teacherOf(course).account);
    order.expect("payCode", "2");
    if (Value(order.text("price")).toNumber() != course.price)
        refuse("field \"price\" is not the lesson's price");
    if (!orderNumber.match(order.text("sn")).hasMatch())
        refuse("field \"sn\" is no order number");

    if (student.payPassword.isEmpty() || order.text("securityCode") != student.payPassword)
        return failure("支付密码错误", "ERROR＿WRONGCODE");
    if (student.coins < course.price)
        return failure("余额不足", "ERROR");
    addCoins(student, -course.price);
    request.service().state<Till>().paid.insert({student.id, course.id});
    return success({{"sn", order.text("sn")}});
}

} // namespace

void addCoins(Student &student, double amount) {
    student.coins = std::round((student.coins + amount) * 100) / 100;
}

Request openEnvelope(const Request &request) {
    auto &till = request.service().state<Till>();
    const auto cipher = Crypto::fromBase64(request.text("encrypt_message"));
    const auto entry = till.unusedKeys.extract(request.id("encrypt_id"));
    if (!entry)
        refuse("the key was never issued, or has been used");
    const auto &key = entry.mapped();
    const auto plain = cipher ? Crypto::desDecrypt(*cipher, key.bytes, key.bytes) : std::nullopt;
    const auto content = plain ? Json::parse(*plain) : std::nullopt;
    if (!content || !content->isRecord())
        refuse("the envelope does not open to a JSON object");

    auto inner = request.withBody(*content);
    if (holderOf(inner).id != key.accountId)
        refuse("the key is another account's");
    till.opened.push_back(*content);
    return inner;
}

void addPaymentRoutes(Service &service) {
    service.post("/pay/balance", tellBalance);
    service.post("/pay/key", issueKey);
    service.post("/pay/payment", takePayment);
}

} // namespace standin
