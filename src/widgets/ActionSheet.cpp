#include "widgets/ActionSheet.h"

#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "platform/device/SystemBrowser.h"
#include "platform/display/Tween.h"
#include "widgets/BaseBtn.h"

namespace {

constexpr auto kName = "actionSheet";
constexpr QSizeF kRowSize{qorin::AppWidth, 140};
constexpr qreal kRowGap = 2;
constexpr qreal kRowStride = kRowSize.height() + kRowGap;
constexpr qreal kCancelGap = 10;
constexpr qreal kDimAlpha = 0.3;
constexpr qreal kSlideDistance = qorin::AppHeight / 2;
constexpr auto kSlideTime = 500ms;

Ref<ActionSheet> sheetOf(const Node &screen) {
    return std::dynamic_pointer_cast<ActionSheet>(screen.childByName(kName));
}

} // namespace

ActionSheet::ActionSheet(const Content &content) : _panel(addAt({0, kSlideDistance})) {
    setName(kName);
    graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight}, 0, kDimAlpha);

    const qreal cancelY = qorin::AppHeight - kRowSize.height();
    const auto cancelText =
        content.cancelText.isEmpty() ? LanguageManager::getString("global_cancel") : content.cancelText;
    qreal y = cancelY - kCancelGap + kRowGap - kRowStride * qreal(content.rows.size());
    _panel->graphics().fillRect({0, y, kRowSize.width(), cancelY - y}, StyleConfig::C5); // the gaps between the rows
    if (!content.heading.isEmpty()) {
        const QRectF strip({0, y - kRowStride}, kRowSize);
        _panel->graphics().fillRect(strip, StyleConfig::C6);
        _panel->add<BaseText>(content.heading, strip.width(), StyleConfig::F2, StyleConfig::C1, Align::Center)
            ->centreIn(strip);
    }
    for (const auto &row : content.rows) {
        addButton(row, y);
        y += kRowStride;
    }
    addButton({cancelText, {this, &ActionSheet::slideAway}, StyleConfig::C2}, cancelY);
    Tween::to(_panel, kSlideTime).y(0);
}

void ActionSheet::open(Node &screen, const Content &content) {
    if (!sheetOf(screen))
        screen.add<ActionSheet>(content);
}

void ActionSheet::openCall(Node &screen, const QString &number, const QString &shownNumber) {
    const Callback<> dial{&screen, [number] { SystemBrowser::open("tel:" + number); }};
    open(screen, {.rows = {{shownNumber.isEmpty() ? number : shownNumber, dial, StyleConfig::C2},
                           {LanguageManager::getString("global_call"), dial}}});
}

void ActionSheet::dismiss(Node &screen) {
    if (const auto sheet = sheetOf(screen))
        sheet->slideAway();
}

void ActionSheet::remove(Node &screen) {
    if (const auto sheet = sheetOf(screen))
        sheet->removeFromParent();
}

void ActionSheet::addButton(const Row &row, qreal y) {
    const BaseBtn::Style style{
        .color = StyleConfig::C6, .pressedColor = StyleConfig::C7, .textColor = row.color, .corner = 0};
    _panel->addAt<BaseBtn>({0, y}, kRowSize, row.text, style)->on(PointerEvent::Click, this, [onTap = row.onTap] {
        onTap();
    });
}

void ActionSheet::slideAway() {
    setChildrenTakeInput(false);
    Tween::to(_panel, kSlideTime).y(kSlideDistance).then(this, [this] { removeFromParent(); });
}
