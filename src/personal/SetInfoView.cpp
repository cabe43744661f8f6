/*
 * Stacks the rows of personal data downwards from the top bar and puts the logout button below the
 * last one. Rows with a tap handler open another screen by name, while this one stays subscribed
 * to the account and picture dispatchers. On a change, showProfile() and showHead() rewrite the
 * three rows kept as members, so the subscriptions come after addRows(), which sets them.
 */
#include "personal/SetInfoView.h"

#include "account/LoginSession.h"
#include "core/base/AccountData.h"
#include "core/base/CommText.h"
#include "core/base/HeadData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "personal/AutoInter.h"
#include "platform/display/InputEvents.h"
#include "widgets/BaseBtn.h"
#include "widgets/SetListBox.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kHeadRowHeight = 210;
constexpr qreal kLogoutGap = 130;
constexpr QSizeF kLogoutSize{900, 110};

// SetSexView stores the sex as a number in text form, so it goes through Value to become an int.
int sex() {
    return Value(AccountData::Sex()).toInt();
}

} // namespace

void SetInfoView::init() {
    View::init();
    AutoInter::hideIfLeadingOn(*this);
    drawBackground();
    add<TopBar>(getString("SetInfoViewTitleTxt"), TopBarOptions{.onBack = {this, &SetInfoView::goBack}});
    addLogoutButton(addRows() + kLogoutGap);
    AccountData::Dis.on(AccountData::DATA_CHANGE, this, &SetInfoView::showProfile);
    // The event name is the account itself, so showHead() hears only of this student's picture.
    HeadData::Dis.on(AccountData::Account(), this, &SetInfoView::showHead);
    complate();
}

void SetInfoView::entered() {
    AutoInter::leadOn(*this);
}

qreal SetInfoView::addRows() {
    qreal y = TopBar::kHeight;
    // Holds y by reference: a call places its row at the present y and moves y on by the row's
    // height, so the order of the calls is the order on screen.
    const auto addRow = [&](const char *titleKey, SetListOptions options) {
        // The first row starts right at the bar and gets no line above it; the later rows do.
        options.topLine = y > TopBar::kHeight;
        return addAt<SetListBox>({0, std::exchange(y, y + options.height)}, getString(titleKey), options);
    };
    const auto opens = [this](const char *screen) {
        return Callback<>(this, [screen] { ViewManager::AddView(screen); });
    };
    _head =
        addRow("global_headImg",
               {.onTap = opens("DealHeadImgView"), .height = kHeadRowHeight, .headAccount = AccountData::Account()});
    addRow("global_codeId", {.value = AccountData::MemberId()});
    addRow("global_account", {.value = AccountData::Account()});
    _name =
        addRow("global_name",
               {.value = AccountData::RealName(), .onTap = opens("SetRealNameView"), .style = SetListStyle::Editable});
    _sex = addRow("global_sex",
                  {.value = Comm::idToSexStr(sex()), .onTap = opens("SetSexView"), .style = SetListStyle::Editable});
    addRow("SetInfoSecurityListTitleTxt",
           {.value = getString("SetInfoSecurityListValTxt"), .onTap = opens("SecurityView")});
    return y;
}

void SetInfoView::addLogoutButton(qreal y) {
    const auto button = addAt<BaseBtn>({0, y}, kLogoutSize, getString("loginOut"));
    button->centreX(qorin::AppWidth);
    button->on(PointerEvent::Click, this, [this] {
        // A tap only asks. logOut is handed to the dialog as its callback and does not run here.
        AlertManager::ask(getString("isloginOut"), AlertType::YesNo, {this, LoginSession::logOut});
    });
}

void SetInfoView::showProfile() {
    _name->reSetVal(AccountData::RealName());
    _sex->reSetVal(Comm::idToSexStr(sex()));
}

// A profile change drops the cached picture, and the default that may take its place comes unannounced: while the
// cache is empty the row shows the default by sex, not a gap.
void SetInfoView::showHead() {
    _head->changeHeadImg(HeadData::defaultHead(sex()));
}

void SetInfoView::goBack() {
    NavManager::showAfterPop();
    close();
}
