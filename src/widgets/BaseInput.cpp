/*
 * Builds the box from its options, then lets the focus of the inner field decide how it looks. The
 * icon is laid out first, because the room it takes sets where the placeholder and the field
 * begin. Focus events lead to showEditing and endEditing, which set _editing; the placeholder
 * follows that flag and the text, while the border and the icon are switched separately. A box
 * that is not editable never types: it takes the edited look from a tap and asks its owner for the
 * input.
 */
#include "widgets/BaseInput.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "platform/display/Stage.h"
#include "widgets/BitMapBtn.h"
#include "widgets/EntryField.h"

namespace {

constexpr qreal kCorner = 15;
constexpr qreal kLeftInset = 40;
constexpr qreal kRightInset = 20;
constexpr qreal kFirstRowHeight = 105; // in a box of several lines, icon and placeholder stand beside the first
constexpr qreal kLinesPadding = 20;    // above and below those lines
constexpr QSizeF kRevealSize{110, 110};

// A box of several lines that is 300 high gives 105 here, one that is only 80 high gives 80.
qreal firstRowHeight(const InputOptions &options) {
    return options.multiline ? std::min(options.size.height(), kFirstRowHeight) : options.size.height();
}

} // namespace

BaseInput::BaseInput(const InputOptions &options)
    : _size(options.size), _look(options.look), _multiline(options.multiline),
      _keepsChosenBorder(options.keepsChosenBorder) {
    // addIcons runs first, as the argument, and hands over the x at which the texts start.
    addTexts(options, addIcons(options));
    if (options.revealButton)
        addRevealButton();
    // Draws the first border and hides the chosen icon, so the texts and icons must exist by now.
    setNeedDef();

    setKeepsFocus(true); // a press on the frame or the icon must not interrupt the editing
    on(PointerEvent::Press, this, &BaseInput::onPress);
    on(PointerEvent::Click, this, &BaseInput::onClick);
    on(KeyEvent::Down, this, &BaseInput::onKey);
    on(FOCUS_IN, this, [this] {
        // Tells onPress whether this focus came with a finger down or from code.
        _openedByPress = stage().isPointerDown();
        showEditing();
    });
    on(FOCUS_OUT, this, &BaseInput::endEditing);
}

qreal BaseInput::addIcons(const InputOptions &options) {
    if (options.icon.isEmpty())
        return kLeftInset;
    // Counter-scaled, and placed by the size at which it is drawn.
    _icon = addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(options.icon)));
    const qreal top = (firstRowHeight(options) - _icon->height()) / 2;
    // In the framed look the gap at the left equals the one above: an icon of 45 × 45 in a row of
    // 105 stands at 30, 30, and the text starts at 75 + 30 = 105.
    _icon->setPos(_look == InputLook::Underline ? kLeftInset : top, top);
    if (!options.iconChose.isEmpty()) {
        _iconChose = addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(options.iconChose)));
        _iconChose->setPos(_icon->pos());
    }
    return _icon->right() + _icon->x();
}

void BaseInput::addTexts(const InputOptions &options, qreal left) {
    const qreal right = std::max({kRightInset, options.rightRoom, options.revealButton ? kRevealSize.width() : 0});
    const qreal padding = _multiline ? kLinesPadding : 0;
    // A default box of 900 without an icon leaves the field 40 to 880.
    auto area = touchArea().adjusted(left, padding, -right, -padding);
    if (options.fieldWidth > 0)
        area.setWidth(options.fieldWidth);

    // The placeholder reaches to the box's right end, and is shown whole.
    _defaultTxt = addAt<BaseText>({left, 0}, options.defaultTxt, _size.width() - left, options.defTxtSize,
                                  StyleConfig::C9, options.defTxtAlign);
    _defaultTxt->centreY(firstRowHeight(options));

    // The touch area of a tall box is higher than the box, so the field of a single line is cut
    // back to the box; this also trims a fieldWidth that runs past the right end. A field given in
    // the options is taken as it is.
    const auto field = !options.field.isEmpty() ? options.field : _multiline ? area : area & QRectF({}, _size);
    _field = add<EntryField>(field, TextFormat{.size = EntryField::kFontSize, .color = options.textColor});
    _field->setRestrict(options.filter);
    _field->setMaxChars(options.maxChars);
    _field->setPassword(options.masked);
    _field->setMultiline(_multiline);
    _field->setEditable(options.needInput);
}

void BaseInput::addRevealButton() {
    const auto eye = addAt<BitMapBtn>(
        {_size.width() - kRevealSize.width(), (_size.height() - kRevealSize.height()) / 2},
        "/res/global/bt_display_n.png", "/res/global/bt_display_s.png", kRevealSize, BitMapBtn::Mode::Toggle);
    eye->setName("reveal");
    eye->on(BitMapBtn::CLICK, this, [this, eye = eye.get()] {
        // The button has switched before it raises CLICK, so chosen already means that the text is
        // to be shown.
        _field->setPassword(!eye->isChosen());
        focus();
    });
}

void BaseInput::setText(const QString &text) {
    _field->setText(text);
    // Without the focus this also ends the edited state that a tap left on a read-only box, so an
    // empty text brings the placeholder back. The border is not touched.
    _editing = _field->hasFocus();
    updatePlaceholder();
    dispatch(TEXT_SET);
}

void BaseInput::focus() {
    // The box may be asked for the focus before it is shown; the request then waits for the stage.
    whenOnStage([this] {
        _field->focus();
        _field->setCaret(int(text().size()));
    });
}

// The press that starts the editing leaves the caret at the end; later ones place it.
void BaseInput::onPress() {
    // The box keeps the focus where it is on a press, so the editing of another field has to be
    // ended here.
    if (!_field->isEditable())
        stage().setFocus(nullptr);
    else if (_openedByPress || !_field->hasFocus())
        focus();
    // Cleared last, because focus() can itself raise FOCUS_IN under the finger and set the flag
    // again; the next press would then move the caret to the end.
    _openedByPress = false;
}

void BaseInput::onClick() {
    if (_field->isEditable())
        return;
    // No focus is gained here, so no FOCUS_OUT will end this look; the owner does that with
    // setNeedDef.
    if (!_multiline)
        showEditing();
    dispatch(NEED_INPUT);
}

void BaseInput::onKey(const KeyEvent &key) {
    // Looks up what lies topmost at the middle of the box: if that is not part of the box,
    // something covers it and the key is ignored.
    if (key.code == KeyEvent::Enter && !_multiline && contains(stage().targetAt(localToGlobal(touchArea().center()))))
        dispatch(ENTER);
}

// Looks.

void BaseInput::setBorderChose() {
    // Leaves _editing alone, so an empty box that is only marked still shows its placeholder.
    drawBorder(true);
    showChosenIcon(true);
}

void BaseInput::setBorderUnChose() {
    drawBorder(false);
    showChosenIcon(false);
}

void BaseInput::setNeedDef() {
    _editing = false;
    updatePlaceholder();
    setBorderUnChose();
}

void BaseInput::endEditing() {
    if (!_keepsChosenBorder)
        return setNeedDef();
    // Only the placeholder comes back; the border and the icon stay as the editing left them.
    _editing = false;
    updatePlaceholder();
}

void BaseInput::showEditing() {
    _editing = true;
    updatePlaceholder();
    drawBorder(true);
    // A box of several lines keeps its normal icon while edited; only setBorderChose swaps it
    // there.
    showChosenIcon(!_multiline);
}

void BaseInput::updatePlaceholder() {
    _defaultTxt->setVisible(text().isEmpty() && !_editing);
}

void BaseInput::drawBorder(bool chosen) {
    _chosen = chosen;
    const QRectF box({}, _size);
    const Stroke stroke{chosen ? StyleConfig::C8 : StyleConfig::C9};
    // Clearing drops the hit area along with the lines, so it is declared anew each time. For the
    // looks without a frame it is all that is drawn.
    graphics().clear().hitRect(touchArea());
    if (_look == InputLook::Frame)
        graphics().strokeRoundRect(box, kCorner, stroke);
    else if (_look == InputLook::Underline)
        graphics().strokeLine(box.bottomLeft(), box.bottomRight(), stroke);
}

void BaseInput::showChosenIcon(bool chosen) {
    if (!_iconChose)
        return;
    // Both icons lie at the same place, so exactly one may be visible.
    _icon->setVisible(!chosen);
    _iconChose->setVisible(chosen);
}

QRectF BaseInput::touchArea() const {
    // A tall box of 105 takes touches over 2 × 105 - 5 = 205.
    return {0, 0, _size.width(), _look == InputLook::Tall ? 2 * _size.height() - 5 : _size.height()};
}
