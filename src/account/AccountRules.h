// What the service demands of accounts, login passwords and the SMS codes that guard them.
#pragma once

#include <QString>

namespace AccountRules {

inline constexpr int kStudentRole = 1;

// Of a new account name or password.
inline constexpr int kShortest = 6;
inline constexpr int kLongest = 20;

inline constexpr int kPhoneLength = 11;
inline constexpr int kSmsCodeLength = 4;

[[nodiscard]] inline bool isLongEnough(const QString &accountOrPassword) {
    return accountOrPassword.size() >= kShortest;
}

} // namespace AccountRules
