// The boxes and the button that the login, registration and password forms have in common.
#pragma once

#include "account/SmsCodeButton.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseInput.h"

namespace AccountBoxes {

// The edges of the column that they stand in, and the distance from one box to the next.
inline constexpr qreal kLeft = 90;
inline constexpr qreal kRight = 990;
inline constexpr qreal kPitch = 145;
inline constexpr qreal kButtonGap = 80; // from the last box to the button
// Where the first box under a top bar lies, and a check box whose picture is in line with the column.
inline constexpr qreal kTop = 220;
inline constexpr qreal kCheckBoxLeft = 74;

// Each with its icon, accepted characters and length.
[[nodiscard]] InputOptions account(const QString &hintKey = "RegViewAccountDefaultTxt");
[[nodiscard]] InputOptions password(const QString &hintKey);
[[nodiscard]] InputOptions newPassword(); // with the eye that shows it
[[nodiscard]] InputOptions phone();
[[nodiscard]] InputOptions smsCode(); // leaves room for the button that asks for the code

// Adds a box as the given row under a top bar, counted from 0.
Ref<BaseInput> addBox(Node &screen, int row, const InputOptions &options);
Ref<SmsCodeButton> addSmsButton(Node &screen, const BaseInput &codeBox, const Callback<> &onTap);
Ref<BaseBtn> addButton(Node &screen, qreal y, const QString &labelKey, const Callback<> &onTap);

} // namespace AccountBoxes
