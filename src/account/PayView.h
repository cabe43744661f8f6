// Pays for a lesson with coins, or leads to the wallet when there are too few.
//
//     PayView::open({.price = 12, .account = teacher, .lessonId = id, .examName = title,
//                    .onPaid = {this, &Detail::registerPurchase}});
#pragma once

#include "account/PayCenter.h"
#include "core/shell/View.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseInput.h"

struct PayOffer {
    Value price;
    QString account; // the teacher's
    Value lessonId;
    QString examName;
    // The opener's own work, such as booking the seat. It runs once the student has confirmed, with input locked, and
    // must be answered with DO_PAYMENT or CANCEL_PAYMENT on `PayView::Dis`.
    Callback<> beforeEvent;
    // Undoes that work when the service refuses the payment. It runs with input locked; the reply to its request lifts
    // the lock. It is not called when the outcome of the payment is not known.
    Callback<> errorEvent;
    // Runs before the screen closes, for this offer alone.
    Callback<> onPaid;
};

class PayView final : public View {
public:
    static constexpr auto ModName = "PayView";

    // Follows every successful payment, with the service's reply.
    static constexpr auto PAYMENT_SUCCESS = "payment_success";
    static constexpr auto DO_PAYMENT = "do_payment";
    static constexpr auto CANCEL_PAYMENT = "cancel_payment";
    static EventDispatcher Dis;

    // Pushes the screen. A student who has no pay password is offered the way to the security menu instead.
    static void open(const PayOffer &offer);

    explicit PayView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void onCoinChange();
    [[nodiscard]] bool coinsSuffice() const;
    void buildPanel();
    // Each adds to the panel at `top`; the rows give where they end.
    qreal addNameRow(qreal top);
    qreal addRow(const QString &titleKey, qreal top, qreal height);
    void addPasswordForm(qreal top);
    void addRechargeOffer(qreal top);
    void showBalance();

    void confirm();
    void pay();
    void stopWaiting();
    void onPaid(const Value &reply);
    void onRefused(const Value &reply);
    void onLost();
    void allowPaying();
    void undoOpenersWork();
    void goBack();

    Ref<Node> _panel;
    Ref<Node> _balance;
    Ref<BaseInput> _password; // these two are null while the coins do not suffice
    Ref<BaseBtn> _payBtn;
    PayCenter::Order _order;
    Owner _waiting; // for the opener's answer, or for the payment's outcome
    bool _followsBalance = false;
};
