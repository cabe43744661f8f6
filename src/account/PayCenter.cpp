#include "account/PayCenter.h"

#include "account/PayEncodeCenter.h"
#include "account/WalletPage.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "platform/data/Json.h"
#include "platform/events/Clock.h"
#include "platform/net/Url.h"

#include <QRandomGenerator>

#include <cmath>

EventDispatcher PayCenter::Dis;

namespace {

using namespace PayCenter;

constexpr double kFetchPauseMs = 30'000;

QString Account;
QString Token;
double lastCountedFetch = 0;
bool retriesFetch = false; // a balance fetch is out whose failure is to be retried
bool isPaying = false;
std::weak_ptr<WalletPage> openPage;

// A payment whose reply was lost: the next balance tells whether it was made.
struct LostPayment {
    double balanceBefore;
    double price;
};
std::optional<LostPayment> lostPayment;

// A reply that is meant for an earlier login, or for a replaced order, ends with these.
Owner fetches;
Owner keyFetch;

Value credentials() {
    return Value::record({{"account", Account}, {"token", Token}});
}

std::optional<Value> recordIn(const Http::Reply &reply) {
    const auto json = Json::parse(reply.body);
    return json && json->isRecord() ? json : std::nullopt;
}

void setBalance(double coins) {
    NowCoin = coins;
    Dis.dispatch(COIN_CHANGE);
}

// The balance.

void retryFetch() {
    if (!retriesFetch)
        return;
    LockScreenManager::Lock();
    getCoin();
}

// The price gone means that the payment was made; the balance as it was, that it was not. Otherwise nothing is known.
void settleLostPayment() {
    const auto lost = std::exchange(lostPayment, std::nullopt);
    if (!lost || !isBalanceKnown())
        return;
    constexpr double kCent = 0.005;
    if (std::abs(NowCoin + lost->price - lost->balanceBefore) < kCent)
        Dis.dispatch(PAYMENT_SUCCESS, Value::record({{"retCode", "SUCCESS"}}));
    else if (std::abs(NowCoin - lost->balanceBefore) < kCent)
        Dis.dispatch(PAYMENT_NOT_SENT);
}

void onBalance(const Http::Reply &reply) {
    if (!isPaying)
        LockScreenManager::UnLock();
    if (!reply.ok) {
        lostPayment.reset();
        Dis.dispatch(NET_ERROR);
        if (retriesFetch)
            AlertManager::showNetworkError({&fetches, retryFetch});
        else
            setBalance(kUnknownBalance);
        return;
    }
    retriesFetch = false;
    const auto record = recordIn(reply);
    if (!record)
        return setBalance(0);
    const double coins = (*record)["data"].toNumber();
    const bool isKnown = (*record)["retCode"] == "SUCCESS" && std::isfinite(coins);
    setBalance(isKnown ? coins : NowCoin);
    if (isKnown)
        settleLostPayment();
    lostPayment.reset();
}

// Payments.

QString newOrderNumber() {
    return QString("D%1R%2")
        .arg(qint64(Clock::wallMs() / 1000))
        .arg(QRandomGenerator::global()->bounded(999'999'999), 10, 10, QChar('0'));
}

Value paymentRecord(const Order &order) {
    return Value::record({{"beneAccount", order.teacher_account},
                          {"account", Account},
                          {"token", Token},
                          {"sn", newOrderNumber()},
                          {"payCode", order.payCode},
                          {"productCode", order.productCode},
                          {"price", order.price},
                          {"securityCode", order.securityCode}});
}

void endPayment() {
    isPaying = false;
    LockScreenManager::UnLock();
}

void onKeyError() {
    endPayment();
    Dis.dispatch(NET_ERROR);
    AlertManager::showNetworkError({&fetches, retryFetch});
    if (!retriesFetch)
        setBalance(kUnknownBalance);
    Dis.dispatch(PAYMENT_NOT_SENT);
}

void onPaymentLost(const LostPayment &payment) {
    Dis.dispatch(NET_ERROR);
    AlertManager::showNetworkError();
    lostPayment = payment.balanceBefore == kUnknownBalance ? std::nullopt : std::optional(payment);
    getCoin({.onFailure = OnFailure::SetUnknown});
}

void onPaymentReply(const Http::Reply &reply, const LostPayment &payment) {
    endPayment();
    const auto record = recordIn(reply);
    if (!record)
        return onPaymentLost(payment);
    if ((*record)["retCode"] != "SUCCESS")
        return Dis.dispatch(PAYMENT_FAIL, *record);
    Dis.dispatch(PAYMENT_SUCCESS, *record);
    getCoin();
}

} // namespace

void PayCenter::Init(const QString &account, const QString &token, const Value &loginReply) {
    fetches.cancelCallbacks();
    if (account != Account)
        NowCoin = 0;
    Account = account;
    Token = token;
    RECHARGE_URL = loginReply["rechargeUrl"].toText();
    CASH_URL = loginReply["setCashPasswordUrl"].toText();
    BALANCE_URL = loginReply["seachBalanceInfoUrl"].toText();
    PAYMENT_URL =
        loginReply[loginReply.has("updatePaymentInfoUrlV2") ? "updatePaymentInfoUrlV2" : "updatePaymentInfoUrl"]
            .toText();
    GET_KEY_URL = loginReply["getKeyUrl"].toText();
    getCoin();
}

void PayCenter::getCoin(Fetch fetch) {
    retriesFetch = fetch.onFailure == OnFailure::Retry;
    const double now = Clock::wallMs();
    if (lastCountedFetch == 0)
        lastCountedFetch = now;
    if (!fetch.must) {
        if (now - lastCountedFetch < kFetchPauseMs)
            return;
        lastCountedFetch = now;
    }
    Http::send({.url = BALANCE_URL, .body = Json::write(credentials())}, {&fetches, onBalance});
}

bool PayCenter::isBalanceKnown() {
    return NowCoin != kUnknownBalance;
}

void PayCenter::doCost(const Order &order) {
    isPaying = true;
    keyFetch.cancelCallbacks();
    const auto pay = [order](const EnvelopeKey &key) {
        const LostPayment payment{NowCoin, order.price.toDouble()};
        PayEncodeCenter::postSealed(
            PAYMENT_URL, key, paymentRecord(order),
            {Owner::forever(), [payment](const Http::Reply &reply) { onPaymentReply(reply, payment); }});
    };
    PayEncodeCenter::getKey(GET_KEY_URL, credentials(), {&keyFetch, pay}, {&keyFetch, onKeyError});
}

void PayCenter::CallWebPage(const QString &url) {
    auto address = url;
    if (url == RECHARGE_URL || url == CASH_URL)
        // Encoded, so that an account with "&" or "#" in its name reaches the page whole.
        address += "?account=" + Url::encodeComponent(Account) + "&token=" + Url::encodeComponent(Token);
    if (const auto previous = openPage.lock())
        previous->close();
    openPage = WalletPage::open(address, {Owner::forever(), [] { getCoin(); }});
}
