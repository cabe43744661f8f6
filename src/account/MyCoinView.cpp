/*
 * Shows the coin balance with buttons to the recharge and cash-out pages. PayCenter owns the
 * balance, and each COIN_CHANGE redraws the line from it, so nothing here keeps a copy.
 */
#include "account/MyCoinView.h"

#include "account/AmountLine.h"
#include "account/PayCenter.h"
#include "account/PayView.h"
#include "core/base/BaseBitMap.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/BaseBtn.h"
#include "widgets/GlobalBtn.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kPictureTop = TopBar::kHeight + 166;
constexpr qreal kGap = 40;
constexpr qreal kButtonsGap = 193;
constexpr QSizeF kButtonSize{900, 110};
constexpr qreal kButtonLeft = (qorin::AppWidth - kButtonSize.width()) / 2;

} // namespace

void MyCoinView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("MyCoinViewTitleTxt"), TopBarOptions{.onBack = {this, &MyCoinView::goBack}});

    const auto picture = addChild(BaseBitMap::icon("/res/global/ic_wenjian_n.png"));
    picture->setY(kPictureTop);
    picture->centreX(qorin::AppWidth);
    _balanceLine = addAt({0, picture->bottom() + kGap});
    showBalance();
    // Comes after showBalance(), because the buttons are placed once, from the height the filled
    // line has at this point.
    addButtons(_balanceLine->bottom() + kButtonsGap);

    PayCenter::Dis.on(PayCenter::COIN_CHANGE, this, &MyCoinView::showBalance);
    // A known balance is shown as it stands. The subscription above comes first, so that the reply
    // to this fetch redraws the line.
    if (!PayCenter::isBalanceKnown())
        PayCenter::getCoin();
    complate();
}

void MyCoinView::addButtons(qreal top) {
    const auto recharge = addAt<BaseBtn>({kButtonLeft, top}, kButtonSize, getString("MyCoinViewRechargeBtnTxt"));
    // The address is read at the tap, and CallWebPage compares it with RECHARGE_URL and CASH_URL
    // to decide whether to add the account and token.
    recharge->on(PointerEvent::Click, this, [] { PayCenter::CallWebPage(PayCenter::RECHARGE_URL); });
    addAt<GlobalBtn>({kButtonLeft, recharge->bottom() + kGap}, kButtonSize, getString("MyCoinViewPullBtnTxt"))
        ->on(GlobalBtn::BTN_CLICK, this, [] { PayCenter::CallWebPage(PayCenter::CASH_URL); });
}

void MyCoinView::showBalance() {
    _balanceLine->removeChildren();
    _balanceLine
        ->addChild(makeAmountLine({.caption = getString("MyCoinViewCoinNumTitleTxt"),
                                   .amount = PayCenter::NowCoin,
                                   .textInstead = PayCenter::isBalanceKnown() ? "" : "获取中"}))
        ->centreX(qorin::AppWidth);
}

// Opened from the payment screen, it uncovers that screen again.
void MyCoinView::goBack() {
    if (ViewManager::nameBelow(this) == PayView::ModName)
        close();
    else
        closeToBar();
}
