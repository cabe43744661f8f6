/*
 * Builds the input boxes and buttons of the account forms, all in one column. One group of
 * functions only prepares options, each starting from box or from another of the group and
 * changing what differs; the add functions place the finished widgets on a screen. A form thus
 * picks its options first and passes them to addBox with a row.
 */
#include "account/AccountBoxes.h"

#include "account/AccountRules.h"
#include "core/base/LanguageManager.h"

using LanguageManager::getString;
using namespace AccountRules;

namespace {

// As wide as the column, kRight - kLeft = 990 - 90.
constexpr QSizeF kButtonSize{900, 110};
constexpr QSizeF kSmsButtonSize{275, 75};
constexpr qreal kSmsButtonMargin = 15;

// The icon name stands for a pair of pictures: "phone" gives ic_phone_n.png and, for the chosen
// state, ic_phone_s.png. The hint is the text itself, so callers look up their language keys
// first.
InputOptions box(const QString &icon, const QString &hint, const QString &filter, int maxChars) {
    return {.icon = QString("/res/global/ic_%1_n.png").arg(icon),
            .iconChose = QString("/res/global/ic_%1_s.png").arg(icon),
            .defaultTxt = hint,
            .filter = filter,
            .maxChars = maxChars};
}

} // namespace

InputOptions AccountBoxes::account(const QString &hintKey) {
    return box("account", getString(hintKey), InputFilter::Account, kLongest);
}

InputOptions AccountBoxes::password(const QString &hintKey) {
    auto options = box("password", getString(hintKey), InputFilter::NoIdeographs, kLongest);
    options.masked = true;
    return options;
}

InputOptions AccountBoxes::newPassword() {
    auto options = password("RegViewPasswordDefaultTxt");
    options.revealButton = true;
    return options;
}

InputOptions AccountBoxes::phone() {
    return box("phone", "请输入绑定手机号码", InputFilter::Digits, kPhoneLength);
}

InputOptions AccountBoxes::smsCode() {
    auto options = box("code", getString("RegViewSmsCodeDefaultTxt"), InputFilter::Digits, kSmsCodeLength);
    // 275 + 2 * 15 = 305 stay free, the button with its margin on both sides, so typed digits do
    // not run under it.
    options.rightRoom = kSmsButtonSize.width() + 2 * kSmsButtonMargin;
    return options;
}

Ref<BaseInput> AccountBoxes::addBox(Node &screen, int row, const InputOptions &options) {
    // Row 2 lies at 220 + 2 * 145 = 510.
    return screen.addAt<BaseInput>({kLeft, kTop + row * kPitch}, options);
}

Ref<SmsCodeButton> AccountBoxes::addSmsButton(Node &screen, const BaseInput &codeBox, const Callback<> &onTap) {
    // Measured from the right edge of the column, 990 - 15 - 275 = 700, and from the top of the
    // code box, which must therefore be in its place already.
    const QPointF position(kRight - kSmsButtonMargin - kSmsButtonSize.width(), codeBox.y() + kSmsButtonMargin);
    auto button = screen.addAt<SmsCodeButton>(position, kSmsButtonSize, getString("RegViewGetSmsCodeBtnTxt"));
    button->on(GlobalBtn::BTN_CLICK, button.get(), [onTap] { onTap(); });
    return button;
}

Ref<BaseBtn> AccountBoxes::addButton(Node &screen, qreal y, const QString &labelKey, const Callback<> &onTap) {
    auto button = screen.addAt<BaseBtn>({kLeft, y}, kButtonSize, getString(labelKey));
    button->on(PointerEvent::Click, button.get(), [onTap] { onTap(); });
    return button;
}
