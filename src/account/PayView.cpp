#include "account/PayView.h"

#include "account/AmountLine.h"
#include "account/MyCoinView.h"
#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "platform/display/Stage.h"
#include "widgets/Form.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

EventDispatcher PayView::Dis;

namespace {

constexpr qreal kMargin = 60;
constexpr qreal kRowHeight = 120;
constexpr qreal kValueLeft = 300;
constexpr qreal kValueWidth = qorin::AppWidth - kValueLeft - kMargin;
constexpr qreal kInputInset = 40;
constexpr qreal kBandHeight = 40;
constexpr qreal kButtonGap = 90;
constexpr QSizeF kButtonSize{900, 110};
constexpr qreal kButtonLeft = (qorin::AppWidth - kButtonSize.width()) / 2;

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 20;
constexpr auto kLessonPayCode = "2";
constexpr auto kWrongPassword = "ERROR\uFF3FWRONGCODE"; // the service writes a full-width low line

void goToSecurityMenu() {
    ViewManager::Dis.once(ViewManager::SWAP_COMPLATE, NavManager::ShowNav);
    ViewManager::SwapView("InfoView", Value::record({{"autoInter", Value::list({"SetInfoView", "SecurityView"})}}));
}

Value optionalFunction(const Callback<> &callback) {
    return callback.isSet() ? Value::function(callback) : Value();
}

void addAmount(Node &row, AmountLine content) {
    content.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    row.addChild(makeAmountLine(content))->centreY(kRowHeight);
}

} // namespace

void PayView::open(const PayOffer &offer) {
    if (!AccountData::hasSetSecurityCode())
        return AlertManager::ask(getString("globalNoSetSecurityCodeAlert"), AlertType::YesNo,
                                 {Owner::forever(), goToSecurityMenu});
    NavManager::pushOverBar(ModName, Value::record({{"price", offer.price},
                                                    {"account", offer.account},
                                                    {"lessonId", offer.lessonId},
                                                    {"code", kLessonPayCode},
                                                    {"examName", offer.examName},
                                                    {"beforeEvent", optionalFunction(offer.beforeEvent)},
                                                    {"errorEvent", optionalFunction(offer.errorEvent)},
                                                    {"onPaid", optionalFunction(offer.onPaid)}}));
}

void PayView::init() {
    View::init();
    drawBackground();
    add<TopBar>(getString("PayViewTitleTxt"), TopBarOptions{.onBack = {this, &PayView::goBack}});
    _order = {.teacher_account = param()["account"].toText(),
              .productCode = param()["lessonId"].toText(),
              .price = param()["price"].toText(),
              .payCode = param()["code"].toText()};
    PayCenter::Dis.on(PayCenter::COIN_CHANGE, this, &PayView::onCoinChange);
    PayCenter::getCoin();
    complate();
}

// The panel.

// An unknown balance is no amount: the student's coins are not gone because they could not be read. It never replaces
// the balance on show, and where there is none it shows as such rather than as -1 and a shortfall. A balance that
// comes later builds the panel again when it calls for the other one, so that the panel always goes with the balance
// on show: the password after a balance that could not be read, or the recharge once the coins have gone elsewhere.
void PayView::onCoinChange() {
    if (_panel && !PayCenter::isBalanceKnown())
        return;
    if (!_panel || _followsBalance || coinsSuffice() != bool(_password))
        buildPanel();
    else
        showBalance();
}

bool PayView::coinsSuffice() const {
    return PayCenter::NowCoin >= param()["price"].toNumber();
}

void PayView::buildPanel() {
    if (_panel)
        _panel->removeFromParent();
    _panel = addAt({0, TopBar::kHeight});
    _password = nullptr;
    _payBtn = nullptr;

    const qreal priceTop = addNameRow(0);
    const qreal balanceTop = addRow("PayViewLessonPriceTitleTxt", priceTop, kRowHeight);
    const qreal end = addRow("PayViewMyCoinTitleTxt", balanceTop, kRowHeight);
    addAmount(*_panel->addAt({kValueLeft, priceTop}), {.amount = param()["price"], .color = StyleConfig::C10});
    _balance = _panel->addAt({kValueLeft, balanceTop});
    showBalance();

    if (coinsSuffice())
        addPasswordForm(end + kBandHeight);
    else
        addRechargeOffer(end + kButtonGap);
}

qreal PayView::addNameRow(qreal top) {
    const auto name = make<BaseText>(param()["examName"].toText(), kValueWidth, StyleConfig::F3, StyleConfig::C2,
                                     Align::Left, TextOptions{.wrap = true});
    name->fitHeight();
    const qreal padding = (kRowHeight - BaseText("课", kValueWidth, StyleConfig::F3).height()) / 2;
    name->setPos(kValueLeft, top + padding);
    _panel->addChild(name);
    return addRow("PayViewLessonNameTitleTxt", top, std::max(kRowHeight, name->height() + 2 * padding));
}

qreal PayView::addRow(const QString &titleKey, qreal top, qreal height) {
    _panel->graphics()
        .fillRect({0, top, qorin::AppWidth, height}, StyleConfig::C0)
        .fillRect({0, top + height - 2, qorin::AppWidth, 2}, StyleConfig::C5);
    _panel->addAt<BaseText>({kMargin, 0}, getString(titleKey), kValueLeft - kMargin, StyleConfig::F3, StyleConfig::C3)
        ->centreY(kRowHeight, top);
    return top + height;
}

void PayView::addPasswordForm(qreal top) {
    const qreal end = addRow("PayViewPasswordTitleTxt", top, kRowHeight);
    _password = _panel->addAt<BaseInput>({kValueLeft - kInputInset, top},
                                         InputOptions{.size = {kValueWidth + kInputInset, kRowHeight},
                                                      .look = InputLook::Plain,
                                                      .defaultTxt = getString("global_inputSetSecurityCodeDefTxt"),
                                                      .maxChars = kLongestPassword,
                                                      .masked = true});
    _payBtn = _panel->addAt<BaseBtn>({kButtonLeft, end + kButtonGap}, kButtonSize, getString("PayViewPayBtnTxt"));
    _payBtn->on(PointerEvent::Click, this, &PayView::confirm);
    Form::activateWhenFilled(_payBtn, {_password}, kShortestPassword);
}

void PayView::addRechargeOffer(qreal top) {
    const auto warning = _panel->addAt<BaseText>({0, top}, getString("PayViewMyCoinNotEnoughTxt"), qorin::AppWidth,
                                                 StyleConfig::F3, StyleConfig::C11, Align::Center);
    warning->setVisible(PayCenter::isBalanceKnown());
    _panel->addAt<BaseBtn>({kButtonLeft, warning->bottom() + kMargin}, kButtonSize, getString("PayViewRechargeBtnTxt"))
        ->on(PointerEvent::Click, this, [this] {
            _followsBalance = true;
            ViewManager::AddView(MyCoinView::ModName);
        });
}

void PayView::showBalance() {
    _balance->removeChildren();
    addAmount(*_balance, {.amount = PayCenter::NowCoin, .textInstead = PayCenter::isBalanceKnown() ? "" : "获取失败"});
}

// Paying.

void PayView::confirm() {
    _order.securityCode = _password->text();
    _payBtn->setUnActive();
    stage().setFocus(nullptr);
    if (!param()["beforeEvent"])
        return pay();
    stopWaiting();
    Dis.on(DO_PAYMENT, &_waiting, [this] { pay(); });
    Dis.on(CANCEL_PAYMENT, &_waiting, [this] { stopWaiting(); });
    LockScreenManager::Lock();
    param()["beforeEvent"].call();
}

void PayView::pay() {
    stopWaiting();
    PayCenter::Dis.once(PayCenter::PAYMENT_SUCCESS, &_waiting, [this](const Value &reply) { onPaid(reply); });
    PayCenter::Dis.once(PayCenter::PAYMENT_FAIL, &_waiting, [this](const Value &reply) { onRefused(reply); });
    // The reply to the opener's own request has lifted the lock.
    LockScreenManager::Lock();
    PayCenter::doCost(_order, {&_waiting, [this] { onLost(); }});
}

void PayView::stopWaiting() {
    _waiting.cancelCallbacks();
}

void PayView::onPaid(const Value &reply) {
    PopMessageManager::addMessage("支付成功！");
    param()["onPaid"].call();
    Dis.dispatch(PAYMENT_SUCCESS, reply);
    goBack();
}

void PayView::onRefused(const Value &reply) {
    if (reply["retCode"] == kWrongPassword) {
        PopMessageManager::addMessage("支付密码输入有误，支付失败！");
        allowPaying();
    }
    undoOpenersWork();
}

// This payment's own key or reply is lost, so whether the coins have gone is not known, and the opener's work stays as
// the service holds it. The student is told, as after any failed request, unless the coin account's own alert already
// does. A balance fetch that fails meanwhile is none of the payment's business: its outcome may still come.
void PayView::onLost() {
    stopWaiting();
    if (!PayCenter::retriesBalance())
        AlertManager::showNetworkError();
}

void PayView::allowPaying() {
    if (_payBtn)
        _payBtn->setActive(_password->text().size() >= kShortestPassword);
}

void PayView::undoOpenersWork() {
    if (!param()["errorEvent"])
        return;
    LockScreenManager::Lock();
    param()["errorEvent"].call();
}

void PayView::goBack() {
    stopWaiting();
    _followsBalance = false;
    if (_password)
        _password->setText({});
    if (const auto opener = ViewManager::nameBelow(this); opener == "LessonDetailsView" || opener == "DemandDetailView")
        close();
    else
        closeToBar();
}
