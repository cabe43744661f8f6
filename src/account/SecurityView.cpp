/*
 * Shows the security rows and opens the view behind each. The states come from AccountData, which
 * is read when the rows are built, again on each DATA_CHANGE, and at the moment of a tap. The
 * value rows are kept as members so that a change rewrites their texts without rebuilding the
 * menu.
 */
#include "account/SecurityView.h"

#include "account/SecurityList.h"
#include "account/SetPasswordView.h"
#include "core/base/AccountData.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/PopMessageManager.h"
#include "widgets/SetListBox.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kTipsGap = 50;

bool hasPhone() {
    return !AccountData::PhoneNumber().isEmpty();
}

// An unbound phone still gives a text. SecurityList creates its value text only for a non-empty
// value, so an empty one would leave reSetVal with nothing to update.
QString phoneState() {
    return hasPhone() ? Comm::HidePhoneNumber(AccountData::PhoneNumber()) : "未绑定";
}

QString payPasswordState() {
    return AccountData::hasSetSecurityCode() ? "已经开启" : "尚未开启";
}

void openLoginPassword() {
    ViewManager::AddView(SetPasswordView::ModName);
}

// Decided at the tap, so a phone bound since the menu was built leads to the changing view.
void openPhone() {
    ViewManager::AddView(hasPhone() ? "ChangeBindPhoneView" : "SetBindPhoneView");
}

// The pay password is set with a code sent to the bound phone, so without one the tap gives only a
// message.
void openPayPassword() {
    if (hasPhone())
        ViewManager::AddView("SetSecurityCodeView");
    else
        PopMessageManager::addMessage(getString("SecurityViewNeedBindPhone"));
}

void openTips() {
    ViewManager::AddView("TipsView");
}

} // namespace

void SecurityView::init() {
    View::init();
    drawBackground();
    add<TopBar>(getString("SecurityViewTitleTxt"), TopBarOptions{.onBack = {this, &SecurityView::close}});
    addRows();
    // Attached after addRows, because showStates uses both row members, which are null until then.
    AccountData::Dis.on(AccountData::DATA_CHANGE, this, &SecurityView::showStates);
    complate();
}

void SecurityView::addRows() {
    qreal y = TopBar::kHeight;
    const auto addRow = [&](const char *titleKey, const char *descriptionKey, const SecurityListOptions &options) {
        // exchange returns the old y and moves y on by one row: the tops lie 0, 200 and 400 below
        // the top bar, and the tips box 600 + 50 below it.
        const qreal top = std::exchange(y, y + SecurityList::kHeight);
        return addAt<SecurityList>({0, top}, getString(titleKey), getString(descriptionKey), options);
    };
    addRow("SecurityViewLoginPasswordListTxt", "SecurityViewLoginPasswordListDesc",
           {.onTap = {this, openLoginPassword}});
    _phone = addRow("SecurityViewBindPhoneListTxt", "SecurityViewBindPhoneListDesc",
                    {.value = phoneState(), .topLine = true, .onTap = {this, openPhone}});
    _payPassword = addRow("SecurityViewSecurityCodeListTxt", "SecurityViewSecurityCodeDesc",
                          {.value = payPasswordState(), .topLine = true, .onTap = {this, openPayPassword}});
    addAt<SetListBox>({0, y + kTipsGap}, getString("SecurityViewTipsListTxt"),
                      SetListOptions{.onTap = {this, openTips}});
}

void SecurityView::showStates() {
    _phone->reSetVal(phoneState());
    _payPassword->reSetVal(payPasswordState());
}
