/*
 * Builds a tappable row whose background and label are both recoloured from one chosen flag, and a
 * variant that takes its taps straight from the pointer's click.
 */
#include "widgets/ScreenList.h"

ScreenList::ScreenList(qreal width, FilterChoice choice, const Colors &colors)
    : ListBox(width, kHeight, nullptr, {.needBg = false, .downColorAlpha = 0}), _choice(std::move(choice)),
      _colors(colors), _background(add()),
      _label(add<BaseText>(_choice.label, width, StyleConfig::F3, colors.text, Align::Center)) {
    setClickEnable(true);
    setChildrenTakeInput(false);
    _label->centreY(kHeight);
    setUnChose();
}

void ScreenList::setChose(bool chosen) {
    _chosen = chosen;
    _background->graphics().clear().fillRect({0, 0, _mw, _mh}, chosen ? _colors.chosen : _colors.base);
    _label->setColor(chosen ? _colors.chosenText : _colors.text);
}

FilterBoxItem::FilterBoxItem(qreal width, FilterChoice choice, const Colors &colors)
    : ScreenList(width, std::move(choice), colors) {
    // Undoes the setClickEnable(true) of the base constructor, which has already run; the listener
    // below raises LIST_CLICK instead.
    setClickEnable(false);
    on(PointerEvent::Click, this, [this] { dispatch(LIST_CLICK); });
}
