/*
 * Builds a fixed-height row with name, author and a shared line for price and play count, then
 * fills it straight from the fields of the partner's record. Vertical places are settled once in
 * the constructor; `showList` changes the texts and the horizontal place of the play count, which
 * depends on the width of the price.
 */
#include "ondemand/FastOroPointList.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(qorin::AppWidth, 304);
constexpr qreal kTextX = 384;
constexpr qreal kTextWidth = kSize.width() - kTextX;
constexpr qreal kNameY = 52;
constexpr qreal kPlaysX = 180; // within the price's line, unless the price is wider
constexpr qreal kPlaysGap = 20;
constexpr TextOptions kBoldLine{.bold = true, .ellipsis = true};

// As the partner writes it, without rounding; nothing for a record without one.
QString priceText(const Value &price) {
    // An absent price gives an empty text, so that it is not mistaken for a price of 0, which
    // reads as free.
    if (price.isUndefined())
        return {};
    return price.toNumber() == 0 ? LanguageManager::getString("global_free") : "￥" + price.toText();
}

} // namespace

FastOroPointList::FastOroPointList()
    : ListRow(kSize, Separator::None),
      _name(addAt<BaseText>({kTextX, kNameY}, " ", kTextWidth, F2, C2, Align::Left, kBoldLine)),
      _author(addAt<BaseText>({kTextX, 0}, " ", kTextWidth, F4, C3, Align::Left, kBoldLine)) {
    _author->centreY(kSize.height());
    // With a name ending at 110 and an author line from 130 to 170, the price line starts at 190.
    const qreal priceY = _author->bottom() + (_author->y() - _name->bottom()); // as far below as the author is
    const auto priceLine = Comm::keepAspect(addAt({kTextX, priceY}), Qt::AlignLeft | Qt::AlignVCenter);
    _price = priceLine->add<BaseText>(" ", BaseText::kFit, F2, C1);
    _plays = priceLine->add<BaseText>(" ", BaseText::kFit, F4, C3);
    _plays->centreY(_price->height());
}

void FastOroPointList::showList() {
    _name->setText(firstLineOf(_data["name"].toText(), _name->format(), kTextWidth, 2));
    _author->setText(_data["create_user"].toText());
    _price->setText(priceText(_data["price"]));
    _plays->setText("点播次数：" + _data["play_count"].toText());
    // Must follow the price's new text. A price ending at 150 leaves the count at 180, while one
    // ending at 200 moves it to 220.
    _plays->setX(std::max(kPlaysX, _price->right() + kPlaysGap));
}
