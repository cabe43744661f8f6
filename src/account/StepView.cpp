/*
 * Runs a flow of steps on one content node: a subclass adds hidden pages in `build`, and `show`
 * swaps the visible one and brings the header, the close icon and the shared get-code button into
 * line with it. Requests go out through `send`, where the step's own `judge` turns the reply into
 * a verdict that picks the accepted or the refused callback. `sendCode` and `sendSealed` both end
 * in `send`: one wraps the accepted callback, the other fetches a key first.
 */
#include "account/StepView.h"

#include "account/EnvelopeKey.h"
#include "account/PayCenter.h"
#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;

namespace {

constexpr auto kWaitTime = 10s;
constexpr qreal kContentTop = TopBar::kHeight + SetProgressPanel::kHeight;

// Works on a copy, so that the caller's record does not gain the account and the token. Both are
// read at each request, so a retry carries the current ones.
Value withCredentials(const Value &members) {
    auto record = members.shallowCopy();
    record.set("account", AccountData::Account());
    record.set("token", AccountData::Token());
    return record;
}

void postAsStudent(const QString &url, const QString &msgNo, const Value &members, Callback<const Value &> onReply,
                   Callback<> retry) {
    HttpManager::DoRequest({.url = url,
                            .param = withCredentials(members),
                            .msgNo = msgNo,
                            .waitTime = kWaitTime,
                            .onReply = std::move(onReply),
                            .errorCallback = std::move(retry)});
}

// A step without a box shows the toast at most.
void showRefusal(const StepVerdict &verdict, BaseInput *box) {
    if (!verdict.toast.isEmpty())
        PopMessageManager::addMessage(verdict.toast);
    if (box && verdict.effect == BoxEffect::Mark)
        box->setBorderChose();
    else if (box && verdict.effect == BoxEffect::Empty)
        box->setText({});
}

} // namespace

void StepView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    _bar = add<TopBar>(getString(_frame.titleKey), TopBarOptions{.onBack = {this, &StepView::goBack}, .bold = true});
    _closeBtn = _bar->addIcon("close", "/res/global/bt_close_blue.png", {this, &StepView::close});
    _header = addAt<SetProgressPanel>({0, TopBar::kHeight}, _frame.flow);
    _header->graphics().fillRect({0, SetProgressPanel::kHeight - 2, qorin::AppWidth, 2}, StyleConfig::C5);
    _content = add();
    _getCodeBtn =
        _content->add<SmsCodeButton>(StepPage::kGetCodeSize, getString("ChangeBindPhoneViewGetSmsCodeBtnTxt"));
    // The callback is looked up through `_page` at the click, so that the one button serves
    // whichever page is showing. `show` hides it on pages without a callback.
    _getCodeBtn->on(GlobalBtn::BTN_CLICK, this, [this] { _page->onGetCode()(); });
    // Comes after all the nodes above, because showing the first page already touches the bar, the
    // header and the get-code button.
    build();
    complate();
}

// Pages.

Ref<StepPage> StepView::addPage() {
    auto page = _content->add<StepPage>();
    page->setVisible(false);
    return page;
}

void StepView::showFirst(const Ref<StepPage> &page) {
    _firstPage = page;
    show(0, page);
}

void StepView::showSecond(const Ref<StepPage> &page) {
    page->emptyBoxes();
    show(1, page);
}

void StepView::showSuccess() {
    const auto page = addPage();
    page->addSuccess(getString(_frame.successKey));
    // One past the current step: after the second page, which is step 1, this is step 2. The close
    // icon therefore shows, and is the way out once the back button is hidden.
    show(_header->step() + 1, page);
    _bar->setShown(_bar->backButton(), false);
}

void StepView::show(int step, const Ref<StepPage> &page) {
    if (_page)
        _page->setVisible(false);
    _page = page;
    _page->setVisible(true);
    _getCodeBtn->setVisible(page->onGetCode().isSet());
    _getCodeBtn->setPos(page->getCodePosition());
    // This line and the next undo `hideHeader`.
    _content->setY(kContentTop);
    _header->setVisible(true);
    _header->setStep(step);
    _bar->setShown(_closeBtn, step > 0);
}

void StepView::hideHeader() {
    _header->setVisible(false);
    _content->setY(TopBar::kHeight);
}

// Going back does not empty the first page's boxes.
void StepView::goBack() {
    if (_page == _firstPage)
        close();
    else
        backToFirst();
}

// Requests.

void StepView::send(const StepRequest &request) {
    const auto members = request.members.shallowCopy();
    members.set("businessCode", request.step.businessCode);
    members.set("currentStatus", request.step.currentStatus);
    // The captured copy still refers to the caller's `BusinessStep`, so the step has to outlive
    // the reply and every retry.
    const auto onReply = [request](const Value &reply) {
        const auto verdict = request.step.judge(reply);
        if (verdict.accepted)
            return request.onAccepted();
        showRefusal(verdict, request.box.get());
        request.onRefused();
    };
    postAsStudent(request.step.url, request.step.msgNo, members, {this, onReply},
                  {this, [this, request] { send(request); }});
}

void StepView::sendCode(const StepRequest &request) {
    auto counted = request;
    // On success the countdown and the message come before the request's own callback. A refusal
    // keeps the original `onRefused` and starts no countdown.
    counted.onAccepted = {this, [this, next = request.onAccepted] {
                              _getCodeBtn->startCountdown();
                              PopMessageManager::addMessage("短信验证码已发送，请注意查收！");
                              next();
                          }};
    send(counted);
}

void StepView::sendSealed(const StepRequest &request, const QString &payPassword) {
    const auto again = [=, this] { sendSealed(request, payPassword); };
    const auto onKey = [=, this](const Value &reply) {
        const auto key = EnvelopeKey::fromReply(reply);
        // A reply without a usable key is handled as a network error, and the alert is given the
        // whole call to repeat, key request included.
        if (!key)
            return AlertManager::showNetworkError({this, again});
        auto sealed = request;
        // The account and the token are sealed in with the password, and `send` adds them once
        // more beside the envelope. If that last request fails on the network, its retry sends the
        // same envelope again.
        sealed.members =
            key->seal(withCredentials(Value::record({{"role", kStudentRole}, {"securityPassword", payPassword}})));
        send(sealed);
    };
    postAsStudent(PayCenter::GET_KEY_URL, ApiConfig::GET_ENCODE_KEY_MESSAGE, Value::record(), {this, onKey},
                  {this, again});
}
