// The account of the student who is logged in. While nobody is, every getter gives 0, false or the empty text, and
// every setter does nothing.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace AccountData {

// Follows each setting of the real name, the sex, the phone number or the pay-password flag.
inline constexpr auto DATA_CHANGE = "data_change";
extern EventDispatcher Dis;

// The whole record of the login reply, or null. It holds the token and the password: never log it.
extern Value Data;

[[nodiscard]] bool isLoggedIn();

[[nodiscard]] int accountID();
[[nodiscard]] int studentID();
[[nodiscard]] QString Token();
[[nodiscard]] QString Account();
[[nodiscard]] QString Password();
[[nodiscard]] QString MemberId();
[[nodiscard]] QString RealName();
[[nodiscard]] QString Sex(); // "0" is male, "1" female
[[nodiscard]] QString PhoneNumber();
[[nodiscard]] bool hasSetSecurityCode(); // whether there is a pay password

void setAccountID(int id);
void setStudentID(int id);
void setToken(const QString &token);
void setAccount(const QString &account);
void setPassword(const QString &password);
void setMemberId(const QString &memberId);
void setRealName(const QString &name);
void setSex(const QString &sex);
void setPhoneNumber(const QString &phone);
void setHasSetSecurityCode(bool isSet);

void cearCache();

} // namespace AccountData
