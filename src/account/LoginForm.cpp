/*
 * Lays out the login screen's boxes and links, fills them from the stored record and reports a
 * filled-in form. It sends no request itself: submit() raises SUBMIT, whereupon LoginView reads
 * entry() and logs in. The account and password boxes are coupled, as a change of account empties
 * the password, and prefill() has to respect that.
 */
#include "account/LoginForm.h"

#include "account/AccountBoxes.h"
#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/BaseBtn.h"
#include "widgets/ChoseBox.h"
#include "widgets/Form.h"
#include "widgets/TopBar.h"

using AccountBoxes::kLeft, AccountBoxes::kRight;
using LanguageManager::getString;
using namespace StyleConfig;

namespace {

constexpr qreal kAccountTop = 620;
constexpr qreal kPasswordTop = 765;
constexpr qreal kOptionsTop = 895;
constexpr qreal kOptionsHeight = 80;
constexpr qreal kButtonTop = 1040;
constexpr qreal kRegisterTop = 1780;
constexpr int kLongestAccount = 32;
constexpr qreal kFieldWidth = 770; // both boxes type from beside the icon

// The link is returned without a position, because callers need its measured width or a
// neighbour's edge to place it.
Ref<BaseText> addLink(Node &parent, const QString &key, const Callback<> &onTap) {
    auto link = parent.add<BaseText>(getString(key), BaseText::kFit, F4, C1, Align::Right);
    Comm::drawClickArea(link);
    link->on(PointerEvent::Click, link.get(), [onTap] { onTap(); });
    return link;
}

} // namespace

LoginForm::LoginForm() {
    // The logo is centred in the space between the top bar and the account box.
    addChild(BaseBitMap::icon("/res/global/ic_login_logo.png"))
        ->centreIn({0, TopBar::kHeight, qorin::AppWidth, kAccountTop - TopBar::kHeight});
    addBoxes();
    addRememberBox();
    addLinks();
    AccountBoxes::addButton(*this, kButtonTop, "loginView_loginBtn", {this, &LoginForm::submit});
    // This comes last, since it writes to both boxes and the remember box, which must exist by
    // then.
    prefill();
}

void LoginForm::addBoxes() {
    auto account = AccountBoxes::account("input_accountTxt");
    account.maxChars = kLongestAccount;
    account.fieldWidth = kFieldWidth;
    _account = addAt<BaseInput>({kLeft, kAccountTop}, account);
    // A password belongs to the account it was entered for, so it goes when the account changes.
    // The lambda looks up _password only when it runs, which lets it be set before that box is
    // made.
    _account->on(BaseInput::CHANGE, this, [this] { _password->setText({}); });

    // A password that was set elsewhere may hold anything.
    auto password = AccountBoxes::password("input_passwordTxt");
    password.filter.clear();
    password.maxChars = 0;
    password.fieldWidth = kFieldWidth;
    _password = addAt<BaseInput>({kLeft, kPasswordTop}, password);
}

void LoginForm::addRememberBox() {
    const auto row =
        Comm::keepAspect(addAt({AccountBoxes::kCheckBoxLeft, kOptionsTop}), Qt::AlignLeft | Qt::AlignVCenter);
    _remember = row->add<ChoseBox>();
    _remember->setName("remember");
    const auto label = row->addAt<BaseText>({_remember->right(), 0}, getString("loginView_remeberPasswordTxt"),
                                            BaseText::kFit, F4, C4);
    label->centreY(kOptionsHeight);
    Comm::drawClickArea(label);
    // A tap on the label acts as a tap on the box, so the box alone keeps the status.
    label->on(PointerEvent::Click, _remember.get(), &Node::simulateClick);
}

void LoginForm::addLinks() {
    // The account is read at the moment of the tap. An empty one is passed on too, and the
    // recovery screen then puts the focus on its own box.
    const auto openRecovery = [this] {
        ViewManager::AddView("FindPasswordAccountView", Value::record({{"account", _account->text()}}));
    };
    const auto recover = addLink(*this, "loginView_findPasswordTxt", {this, openRecovery});
    recover->setX(kRight - recover->width());
    // The options row runs from 895 to 975, so the link's middle lies at 935, level with the label
    // on the left.
    recover->centreY(kOptionsHeight, kOptionsTop);

    const auto line = Comm::keepAspect(add(), Qt::AlignRight | Qt::AlignVCenter);
    const auto question = line->add<BaseText>(getString("loginView_noAccountTxt"), BaseText::kFit, F4, C4);
    addLink(*line, "loginView_regInter", {this, [] { ViewManager::AddView("RegView"); }})->setX(question->right());
    // The line is placed after both texts are in it, because its width decides where it must start
    // to end at kRight.
    line->setPos(kRight - line->width(), kRegisterTop);
}

void LoginForm::prefill() {
    const auto record = SignInRecord::load();
    // Without a stored record the boxes keep what the student has typed, which matters when the
    // screen is revealed again.
    if (!record)
        return;
    // The account goes in before the password: the account's change handler empties the password
    // box.
    _account->setText(record->passport);
    _password->setText(record->remeber ? record->password : QString());
    _remember->setStatus(record->remeber);
}

// autoLogin is not set here; LoginView::startSession turns it on once the login is accepted.
SignInRecord LoginForm::entry() const {
    return {.passport = _account->text(), .password = _password->text(), .remeber = _remember->status()};
}

void LoginForm::submit() {
    if (Form::check({{!_account->text().isEmpty(), "loginView_nullAccountAlert"},
                     {!_password->text().isEmpty(), "loginView_nullPasswordAlert"}}))
        dispatch(SUBMIT);
}
