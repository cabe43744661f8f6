/*
 * Draws the bar and keeps its title and the items on both sides in place. Items are held in one
 * list with their side, and each change to them through the bar's methods ends in `layOut`, which
 * places both sides and then fits the title between them. The bar for web pages has its button
 * outside that list.
 */
#include "widgets/TopBar.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"

namespace {

constexpr qreal kBackGap = 32; // after the back picture, which brings its own margins
constexpr qreal kItemGap = 50;
constexpr qreal kLineRise = 2; // a line's top over the bar's bottom, unless the bar gives its own
constexpr qreal kTitleMargin = 30;
constexpr auto kClosePicture = "/res/global/bt_clean_n.png";

Ref<ScaleBtn> makeButton(const QString &name, const QString &picturePath, const Callback<> &onTap) {
    auto button = make<ScaleBtn>(picturePath);
    button->setName(name);
    button->on(ScaleBtn::CLICK, button.get(), [onTap] { onTap(); });
    Comm::drawClickAreaScaleBtn(button);
    return button;
}

} // namespace

TopBar::TopBar(const QString &title, const TopBarOptions &options)
    : _size(options.size), _actionColor(options.actionColor), _edgeMargin(options.edgeMargin),
      _titleWidth(options.titleWidth) {
    graphics().fillRect({{}, _size}, options.color, options.alpha);
    if (options.lineWidth > 0) {
        // With the default height of 150 and no top given, the line starts at 148.
        _line = {0, options.lineTop.value_or(_size.height() - kLineRise), _size.width(), options.lineWidth};
        graphics().fillRect(_line, StyleConfig::C5, options.alpha);
    }
    setTakesInput(options.alpha > 0);

    _title = add<BaseText>(
        title, _size.width(), StyleConfig::F1, options.titleColor, Align::Center,
        TextOptions{.bold = options.bold, .ellipsis = _titleWidth <= 0, .height = StyleConfig::F1 * 1.25 + 2});
    _title->centreY(_size.height());
    if (options.onBack.isSet()) {
        _back = addChild(makeButton("back", options.backPicture, options.onBack));
        // The back button has to be the first left item: `lineUp` starts it at 0 whatever came
        // before it, so it would cover an earlier one.
        _items.emplace_back(Side::Left, _back);
    }
    layOut();
}

// The height keeps the share that 150 has of `AppHeight`: on a screen half as high in pixels it is
// 75. The button is a square of that side at the right edge.
Ref<TopBar> TopBar::forWebPage() {
    const qreal height = qorin::GlobalHeight * kHeight / qorin::AppHeight;
    auto bar = make<TopBar>(
        QString(), TopBarOptions{.size = {qorin::GlobalWidth, height}, .color = StyleConfig::C2, .lineWidth = 0});
    const auto close = bar->addAt({qorin::GlobalWidth - height, 0});
    close->setName("close");
    close->addChild(BaseBitMap::getBitMap(kClosePicture))->setSize(height, height);
    // Captures a plain pointer, as the bar holds the button and a `Ref` here would make the bar
    // keep itself alive.
    close->on(PointerEvent::Click, bar.get(), [bar = bar.get()] { bar->dispatch(CLOSE); });
    return bar;
}

Ref<BaseText> TopBar::addText(const QString &text, const Callback<> &onTap, Side side, Press press) {
    auto label = make<BaseText>(text, BaseText::kFit, StyleConfig::F1, _actionColor,
                                side == Side::Left ? Align::Left : Align::Right);
    if (onTap.isSet()) {
        Comm::drawClickArea(label);
        if (press == Press::Grows)
            Comm::addClickScaleEffect(label);
        label->on(PointerEvent::Click, this, [onTap] { onTap(); });
    }
    addItem(label, side);
    return label;
}

Ref<ScaleBtn> TopBar::addIcon(const QString &name, const QString &picturePath, const Callback<> &onTap, Side side) {
    auto button = makeButton(name, picturePath, onTap);
    addItem(button, side);
    return button;
}

void TopBar::addItem(const Ref<Node> &item, Side side) {
    _items.emplace_back(side, addChild(item));
    layOut();
}

void TopBar::setShown(const Ref<Node> &item, bool shown) {
    item->setVisible(shown);
    layOut();
}

// A changed text changes the item's width, so its neighbours and the title have to be placed
// again. Setting the text on the item itself would leave them where they were.
void TopBar::setText(const Ref<BaseText> &item, const QString &text) {
    item->setText(text);
    layOut();
}

void TopBar::layOut() {
    // A title of fixed width ignores how far the items reach; they are still lined up, but only
    // for their own places.
    if (_titleWidth > 0) {
        lineUp(Side::Left);
        lineUp(Side::Right);
        _title->setWidth(_titleWidth);
        _title->centreX(_size.width());
        return;
    }
    // The larger reach counts on both sides, which keeps the title in the middle of the bar. If
    // the left items reach 120 and the right ones 200, the inset is 200 + 30 = 230 on each side.
    const qreal inset = std::max(lineUp(Side::Left), lineUp(Side::Right)) + kTitleMargin;
    _title->setWidth(std::max(0.0, _size.width() - 2 * inset));
    _title->centreX(_size.width()); // as it is drawn, counter-scaled or not
}

// Hidden items take no room. With a back button 100 wide, the next left item starts at 100 + 32 =
// 132; if that is 80 wide, the reach is 212 and a third starts at 262. The result leaves out the
// gap after the last item, and is 0 for an empty side.
qreal TopBar::lineUp(Side side) {
    qreal reach = 0;
    qreal next = _edgeMargin;
    for (const auto &[itemSide, item] : _items) {
        if (itemSide != side || !item->isVisible())
            continue;
        const bool isBack = item == _back;
        const qreal start = isBack ? 0 : next;
        const qreal width = item->width();
        reach = start + width;
        next = isBack ? reach + kBackGap : reach + kItemGap;
        item->centreIn({side == Side::Left ? start : _size.width() - reach, 0, width, _size.height()});
    }
    return reach;
}
