/*
 * Builds a scaled layer with a dimmed background, on which derived dialogs place their content.
 * The constructor fixes scale and area from the stage's size at that moment; open then puts the
 * dialog on the stage and starts listening for keys. Taps on the background and the back key both
 * end in dismiss.
 */
#include "platform/device/SystemDialog.h"

#include "platform/display/Stage.h"

namespace {

constexpr qreal kShortSide = 1080;
constexpr qreal kDimAlpha = 0.5;
// The highest priority lets the dialog see a key before listeners of lower priority.
constexpr ListenOptions kBeforeTheApp{.priority = std::numeric_limits<int>::max()};

} // namespace

SystemDialog::SystemDialog() {
    const QSizeF screen = stage().size();
    // The shorter side becomes 1080 units: a 720 x 1280 screen gets scale 2/3 and an area of 1080
    // x 1920.
    setScale(std::min(screen.width(), screen.height()) / kShortSide);
    _area = screen / scaleX();

    const auto dim = add();
    dim->graphics().fillRect(QRectF({}, _area), 0x000000, kDimAlpha);
    dim->on(PointerEvent::Click, this, &SystemDialog::dismiss);
}

void SystemDialog::open() {
    stage().setFocus(nullptr);
    stage().addChild(ref());
    stage().on(KeyEvent::Down, this, &SystemDialog::onKey, kBeforeTheApp);
}

Ref<TextField> SystemDialog::addLabel(Node &parent, const QString &text, const TextFormat &format) {
    auto label = parent.add<TextField>(format);
    label->setAutoSize(Align::Left);
    label->setText(text);
    return label;
}

void SystemDialog::addButton(Node &parent, const QRectF &box, const QString &caption, const TextFormat &format,
                             Callback<> tapped) {
    const auto button = parent.addAt(box.topLeft());
    button->graphics().hitRect(QRectF({}, box.size()));
    button->on(PointerEvent::Click, button.get(), [tapped = std::move(tapped)] { tapped(); });
    addLabel(*button, caption, format)->centreIn(QRectF({}, box.size()));
}

void SystemDialog::onKey(KeyEvent &key) {
    // The listener sits on the stage, so a dialog that was removed but still lives must let the
    // key pass.
    if (!onStage() || key.code != KeyEvent::Back)
        return;
    key.consume();
    key.stopImmediately();
    dismiss();
}
