// The student's coin account: its balance, its recharge and cash-out pages, and payments. Its requests go out directly,
// with no lock and no time-out of their own, and each outcome lifts the input lock before it is announced.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace PayCenter {

// After every balance reply, and when the balance becomes unknown.
inline constexpr auto COIN_CHANGE = "coin_change";
// Any of the requests has failed on the network, a balance fetch as much as a payment.
inline constexpr auto NET_ERROR = "net_error";
// The outcomes of a payment, with the service's reply. A payment whose key or reply fails on the network, or whose
// reply is no record, has neither: the outcome is not known.
inline constexpr auto PAYMENT_SUCCESS = "payment_success";
inline constexpr auto PAYMENT_FAIL = "payment_fail";
extern EventDispatcher Dis;

inline constexpr double kUnknownBalance = -1;
inline double NowCoin = 0;

inline QString RECHARGE_URL;
inline QString CASH_URL;
inline QString BALANCE_URL;
inline QString PAYMENT_URL;
inline QString GET_KEY_URL;

// Takes the addresses from the login reply and fetches the balance.
void Init(const QString &account, const QString &token, const Value &loginReply);

enum class OnFailure {
    Retry,      // through the network alert
    SetUnknown, // without a word
};
struct Fetch {
    bool must = true; // off: at most once in 30 seconds
    OnFailure onFailure = OnFailure::Retry;
};
void getCoin(Fetch fetch = {});

[[nodiscard]] bool isBalanceKnown();
// Whether a network failure now would show the alert whose OK fetches the balance again.
[[nodiscard]] bool retriesBalance();

struct Order {
    QString teacher_account; // who receives the coins
    QString productCode;
    QString price = "0";
    QString payCode = "1";
    QString securityCode; // the pay password
};
// It replaces an order that is still waiting for its key. A payment is never sent twice. `onLost` hears that this
// payment's own key or reply has failed on the network, which NET_ERROR cannot tell from a failed balance fetch.
void doCost(const Order &order, const Callback<> &onLost = {});

// Opens a page over the whole app. The recharge and cash-out pages are told who the student is.
void CallWebPage(const QString &url);

} // namespace PayCenter
