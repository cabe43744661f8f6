// What the personal centre's forms accept.
#pragma once

#include <QString>

namespace InputRules {

inline constexpr int kLongestLatinName = 14;

// A name is 1 to 14 Latin letters or 1 to 7 Chinese characters, and differs from the present one. Gives the key of the
// text that says what is wrong, or the empty text.
[[nodiscard]] QString nameFault(const QString &name, const QString &presentName);

// A word of letters, digits, "_" and "-", then "@", then three or more characters on one line: such words with single
// other characters between them. It takes time in proportion to the length.
[[nodiscard]] bool isEmail(const QString &text);

} // namespace InputRules
