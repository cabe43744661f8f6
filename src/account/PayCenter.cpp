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

// A request that failed on the network. While a balance fetch is out whose failure is retried, the alert's OK fetches
// again; otherwise the balance becomes unknown.
void onNetworkFailure() {
    Dis.dispatch(NET_ERROR);
    if (retriesFetch)
        AlertManager::showNetworkError({&fetches, retryFetch});
    else
        setBalance(kUnknownBalance);
}

// A balance that comes while a payment is under way leaves the lock to the payment: lifting it would let the student
// pay a second time, or leave, before the first payment's outcome is known.
void onBalance(const Http::Reply &reply) {
    if (!isPaying)
        LockScreenManager::UnLock();
    if (!reply.ok)
        return onNetworkFailure();
    retriesFetch = false;
    const auto record = recordIn(reply);
    if (!record)
        return setBalance(0);
    // A success whose `data` is not a number keeps the balance, which would otherwise show as no amount at all.
    const double coins = (*record)["data"].toNumber();
    setBalance((*record)["retCode"] == "SUCCESS" && std::isfinite(coins) ? coins : NowCoin);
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

// The lock is lifted before the outcome is announced, so that the request with which the opener undoes its own work
// keeps the lock it raises until its reply.
void endPayment() {
    isPaying = false;
    LockScreenManager::UnLock();
}

void onPaymentLost(const Callback<> &onLost) {
    onNetworkFailure();
    onLost();
}

// Only a reply that is a record tells the outcome. Without one the coins may or may not be gone, and nothing is said.
void onPaymentReply(const Http::Reply &reply, const Callback<> &onLost) {
    endPayment();
    if (!reply.ok)
        return onPaymentLost(onLost);
    const auto record = recordIn(reply);
    if (!record)
        return;
    if ((*record)["retCode"] != "SUCCESS")
        return Dis.dispatch(PAYMENT_FAIL, *record);
    Dis.dispatch(PAYMENT_SUCCESS, *record);
    getCoin();
}

} // namespace

void PayCenter::Init(const QString &account, const QString &token, const Value &loginReply) {
    // Nothing of the former student's coins may reach this one: neither a late reply to an earlier fetch nor the
    // balance itself, which a refused first fetch would otherwise keep on show.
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

bool PayCenter::retriesBalance() {
    return retriesFetch;
}

void PayCenter::doCost(const Order &order, const Callback<> &onLost) {
    isPaying = true;
    keyFetch.cancelCallbacks();
    const auto pay = [order, onLost](const EnvelopeKey &key) {
        PayEncodeCenter::postSealed(
            PAYMENT_URL, key, paymentRecord(order),
            {Owner::forever(), [onLost](const Http::Reply &reply) { onPaymentReply(reply, onLost); }});
    };
    const auto onKeyError = [onLost] {
        endPayment();
        onPaymentLost(onLost);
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
