/*
 * Shows a label, an amount and a currency mark in a row, and rewrites the last two whenever
 * `PayCenter` reports a change of coins. While the balance is unknown, a text takes the amount's
 * place and the currency mark is hidden.
 */
#include "personal/BalanceLine.h"

#include "account/PayCenter.h"
#include "core/base/BaseBitMap.h"
#include "core/base/CommText.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"

using namespace StyleConfig;

namespace {

constexpr qreal kSmallTextY = 14; // puts both sizes on one baseline
constexpr qreal kCurrencyGap = 5;
constexpr qreal kArrowMargin = 40;
constexpr qreal kTouchAbove = 100; // the label
constexpr qreal kTouchTaller = 120;

} // namespace

BalanceLine::BalanceLine(qreal width) {
    setChildrenTakeInput(false);

    const auto words = add();
    words->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    const auto label =
        words->addAt<BaseText>({0, kSmallTextY}, LanguageManager::getString("balance"), BaseText::kFit, F4, C0);
    // The touch area spans the full width and reaches from 100 above the label to 20 below it,
    // since 120 is added to the height.
    graphics().hitRect({0, label->y() - kTouchAbove, width, label->height() + kTouchTaller});
    _amount = words->addAt<BaseText>({label->right(), 0}, "", BaseText::kFit, F1, C0);
    _currency = words->addAt<BaseText>({0, kSmallTextY}, "RMB", BaseText::kFit, F4, C0);
    showBalance("获取中");

    const auto arrow = addChild(BaseBitMap::icon("/res/global/ic_forward(w)_n.png"));
    arrow->setX(width - kArrowMargin - arrow->width());
    arrow->centreY(_amount->height());

    PayCenter::Dis.on(PayCenter::COIN_CHANGE, this, [this] { showBalance("获取失败"); });
}

void BalanceLine::showBalance(const QString &whenUnknown) {
    const bool known = PayCenter::isBalanceKnown();
    _amount->setText(known ? "￥" + Comm::priceToStr(Value(PayCenter::NowCoin).toText()) : whenUnknown);
    _currency->setVisible(known);
    // Must follow `setText`, because the amount's right edge moves with its text.
    _currency->setX(_amount->right() + kCurrencyGap);
}
