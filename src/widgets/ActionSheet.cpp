/*
 * Builds a sheet of buttons on a panel that starts below its place and slides up. The constructor
 * does all the layout, and the static functions find an open sheet again by its name among the
 * screen's children. The cancel button and dismissal share one way out, which removes the sheet
 * once the panel is down; immediate removal skips the slide.
 */
#include "widgets/ActionSheet.h"

#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "platform/device/SystemBrowser.h"
#include "platform/display/Tween.h"
#include "widgets/BaseBtn.h"

namespace {

constexpr auto kName = "actionSheet";
constexpr QSizeF kRowSize{qorin::AppWidth, 140};
constexpr qreal kDimAlpha = 0.3;
constexpr auto kSlideTime = 500ms;

Ref<ActionSheet> sheetOf(const Node &screen) {
    return std::dynamic_pointer_cast<ActionSheet>(screen.childByName(kName));
}

} // namespace

ActionSheet::ActionSheet(const Content &content)
    : _panel(addAt({0, content.layout.slide})), _slide(content.layout.slide) {
    setName(kName);
    // Drawn on the sheet itself and not on the panel, so the dim stands still while the buttons
    // slide.
    graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight}, 0, kDimAlpha);

    const auto &layout = content.layout;
    const qreal stride = kRowSize.height() + layout.rowGap;
    const qreal cancelY = qorin::AppHeight - layout.bottomMargin - kRowSize.height();
    const auto cancelText =
        content.cancelText.isEmpty() ? LanguageManager::getString("global_cancel") : content.cancelText;
    // Counts upwards from the cancel button. The row gap is added back because the last row has
    // only the cancel gap under it: two rows with gaps 2 and 10 start 292 above the cancel button,
    // and the second ends 10 above it.
    qreal y = cancelY - layout.cancelGap + layout.rowGap - stride * qreal(content.rows.size());
    if (!content.heading.isEmpty()) {
        const QRectF strip({0, y - stride}, kRowSize);
        _panel->graphics().fillRect(strip, StyleConfig::C6);
        _panel->add<BaseText>(content.heading, strip.width(), StyleConfig::F2, StyleConfig::C1, Align::Center)
            ->centreIn(strip);
    }
    for (const auto &row : content.rows) {
        addButton(row, y, layout.corner);
        y += stride;
    }
    addButton({cancelText, {this, &ActionSheet::slideAway}, StyleConfig::C2}, cancelY, layout.corner);
    Tween::to(_panel, kSlideTime).y(0);
}

void ActionSheet::open(Node &screen, const Content &content) {
    // A sheet that is sliding away is still a child, so a new one can't open until it has gone.
    if (!sheetOf(screen))
        screen.add<ActionSheet>(content);
}

void ActionSheet::openCall(Node &screen, const QString &number, const QString &shownNumber, const Layout &layout) {
    // Dials the real number even when another form of it is shown. Both rows share this callback.
    const Callback<> dial{&screen, [number] { SystemBrowser::open("tel:" + number); }};
    open(screen, {.rows = {{shownNumber.isEmpty() ? number : shownNumber, dial, StyleConfig::C2},
                           {LanguageManager::getString("global_call"), dial}},
                  .layout = layout});
}

void ActionSheet::dismiss(Node &screen) {
    if (const auto sheet = sheetOf(screen))
        sheet->slideAway();
}

void ActionSheet::remove(Node &screen) {
    if (const auto sheet = sheetOf(screen))
        sheet->removeFromParent();
}

void ActionSheet::addButton(const Row &row, qreal y, qreal corner) {
    const BaseBtn::Style style{
        .color = StyleConfig::C6, .pressedColor = StyleConfig::C7, .textColor = row.color, .corner = corner};
    // Copies the callback, since the row may be a temporary, as the cancel row is.
    _panel->addAt<BaseBtn>({0, y}, kRowSize, row.text, style)->on(PointerEvent::Click, this, [onTap = row.onTap] {
        onTap();
    });
}

void ActionSheet::slideAway() {
    // Keeps the buttons from being tapped again during the slide.
    setChildrenTakeInput(false);
    Tween::to(_panel, kSlideTime).y(_slide).then(this, [this] { removeFromParent(); });
}
