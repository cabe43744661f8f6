/*
 * Shows a hint over an entry field and, when modal, watches the touches of the whole stage. A
 * press on the strip turns the search mode on; the next press elsewhere turns it off, and if it
 * fell inside the strip's parent, that press and the release and click on the same node are
 * swallowed.
 */
#include "widgets/BaseSearchBox.h"

#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/EntryField.h"
#include "widgets/IconLabel.h"

namespace {

constexpr QRectF kStrip(0, 0, qorin::AppWidth, BaseSearchBox::kHeight);
constexpr qreal kIconGap = 10;
constexpr qreal kMargin = 20;

} // namespace

BaseSearchBox::BaseSearchBox(const SearchBoxOptions &options)
    : _hint(addChild(makeIconLabel("/res/global/ic_search_n.png", LanguageManager::getString("global_searchTxt"),
                                   StyleConfig::F3, StyleConfig::C4, kIconGap))),
      _field(add<EntryField>(kStrip.adjusted(kMargin, 0, -kMargin, 0),
                             TextFormat{EntryField::kFontSize, options.textColor, Align::Center})) {
    graphics().fillRect(kStrip, StyleConfig::C13);
    _hint->centreIn(kStrip);
    setKeepsFocus(true);
    // The whole strip starts the typing, its margins and the hint included.
    on(PointerEvent::Press, _field.get(), &InputField::focus);
    on(InputField::FocusIn, this, &BaseSearchBox::updateHint);
    on(InputField::FocusOut, this, &BaseSearchBox::updateHint);
    on(InputField::Changed, this, [this] { dispatch(TXT_CHANGE); });
    if (!options.modal)
        return;
    // Stopping the touch on its way down leaves the siblings' own input flags to their screen.
    stage().on(PointerEvent::Press, this, &BaseSearchBox::onAnyPress, {.capture = true});
    // Stopping the press alone would not hold back the click that follows it.
    for (const auto *type : {PointerEvent::Release, PointerEvent::Click})
        stage().on(type, this, &BaseSearchBox::onAnyTouchEnd, {.capture = true});
}

void BaseSearchBox::updateHint() {
    _hint->setVisible(nowText().isEmpty() && !_field->hasFocus());
}

void BaseSearchBox::onAnyPress(Event &press) {
    auto *const target = static_cast<Node *>(press.target());
    // Stores whether this press hit the strip and gives the mode from before it. A press on the
    // strip and then one on a list row give false, then true with the mode now off, so the row's
    // press is stopped.
    const bool wasOn = std::exchange(_searchMode, contains(target));
    // A new touch starts afresh; otherwise a second tap on the same row would be swallowed too.
    _ignored.reset();
    // A press outside the parent ends the mode as well, but goes through.
    if (wasOn && !_searchMode && parent() && parent()->contains(target)) {
        _ignored = target->ref();
        press.stopPropagation();
    }
}

void BaseSearchBox::onAnyTouchEnd(Event &event) {
    if (event.target() == _ignored.lock().get())
        event.stopPropagation();
}
