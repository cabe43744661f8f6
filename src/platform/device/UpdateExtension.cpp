/*
 * Answers the "update" call with a card that offers to download or to quit, and reports the choice
 * through notify. The card is rebuilt with a new message after each download attempt and goes away
 * only on declining or when another update call replaces it. The extension holds the dialog
 * weakly, so it can tell whether an earlier one is still alive.
 */
#include "platform/device/UpdateExtension.h"

#include "platform/device/SystemBrowser.h"
#include "platform/device/SystemDialog.h"

namespace {

// Positions in the argument list, so their order must match what the caller passes. A missing
// argument reads as an empty string.
enum Argument { Address, FileName, AppName, Notice, ThisVersion, NewVersion };

constexpr qreal kCardWidth = 900;
constexpr qreal kCornerSize = 56;
constexpr qreal kPadding = 72;
constexpr qreal kGap = 36;
constexpr QSizeF kButtonSize(250, 130);
constexpr QRgb kAccent = 0x167EFB;

class UpdateDialog final : public SystemDialog {
public:
    UpdateDialog(const QStringList &offer, Callback<QString> report)
        : _address(offer.value(Address)), _title(offer.value(AppName)), _report(std::move(report)) {
        showCard(QString("发现新版本 %1（当前版本 %2），更新后才能继续使用。")
                     .arg(offer.value(NewVersion), offer.value(ThisVersion)),
                 "立即更新");
    }

private:
    // Lays the card out from top to bottom, since each part starts where the wrapped text above it
    // ends.
    void showCard(const QString &message, const QString &action) {
        _card->removeChildren();
        const qreal titleEnd = addText(_title, {.size = 56, .color = kTextColor, .bold = true}, kPadding);
        const qreal textEnd = addText(message, {.size = 44, .color = kSoftTextColor, .leading = 14}, titleEnd + kGap);

        // The right button starts at 900 - 36 - 250 = 614, and the other one lies a button's width
        // to its left, at 364.
        const QRectF last({kCardWidth - kGap - kButtonSize.width(), textEnd + kGap}, kButtonSize);
        addButton(*_card, last.translated(-last.width(), 0), "退出", {.size = 44, .color = kSoftTextColor},
                  {this, &UpdateDialog::decline});
        addButton(*_card, last, action, {.size = 44, .color = kAccent, .bold = true}, {this, &UpdateDialog::download});

        // The background comes last because its height depends on the text; clear takes away the
        // one drawn for the previous message.
        _card->graphics().clear().fillRoundRect({0, 0, kCardWidth, last.bottom() + kGap}, kCornerSize, 0xFFFFFF);
        _card->centreIn(QRectF({}, area()));
    }

    // Returns where the text ends.
    qreal addText(const QString &text, const TextFormat &format, qreal top) {
        const auto field = _card->addAt<TextField>({kPadding, top}, format, QSizeF(kCardWidth - 2 * kPadding, 0));
        field->setWordWrap(true);
        field->setAutoSize(Align::Left);
        field->setText(text);
        return field->bottom();
    }

    // A page that does not open reports nothing and offers a retry. Success leaves the card up, so
    // each further download reports Accepted again.
    void download() {
        if (!SystemBrowser::openPage(_address))
            return showCard("无法打开下载地址，请稍后再试。", "重试");
        showCard("已在浏览器中打开下载地址，请安装新版本后重新启动。", "重新下载");
        _report(UpdateExtension::Accepted);
    }

    void decline() {
        removeFromParent();
        _report(UpdateExtension::Declined);
    }

    QString _address;
    QString _title;
    Callback<QString> _report;
    Ref<Node> _card = add();
};

} // namespace

void UpdateExtension::call(const QString &name, const QStringList &arguments) {
    if (name != Update)
        return;
    // Only one dialog may be up: the earlier one goes without a report.
    if (const auto earlier = _dialog.lock())
        earlier->removeFromParent();
    const auto dialog =
        make<UpdateDialog>(arguments, Callback<QString>(this, [this](const QString &code) { notify(code); }));
    dialog->open();
    _dialog = dialog;
}
