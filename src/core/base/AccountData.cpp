#include "core/base/AccountData.h"

namespace AccountData {

EventDispatcher Dis;
Value Data = nullptr;

namespace {

constexpr auto kAccountID = "accountId";
constexpr auto kStudentID = "studentId";
constexpr auto kToken = "Token";
constexpr auto kAccount = "Account";
constexpr auto kPassword = "Password";
constexpr auto kMemberId = "member_id";
constexpr auto kRealName = "realName";
constexpr auto kSex = "sex";
constexpr auto kPhoneNumber = "phoneNumber";
constexpr auto kHasSetSecurityCode = "hasSetSecurityCode";

void setAndAnnounce(const QString &field, Value value) {
    if (!isLoggedIn())
        return;
    Data.set(field, std::move(value));
    Dis.dispatch(DATA_CHANGE);
}

} // namespace

bool isLoggedIn() {
    return Data.isRecord();
}

int accountID() {
    return Data[kAccountID].toInt();
}

int studentID() {
    return Data[kStudentID].toInt();
}

QString Token() {
    return Data[kToken].toText();
}

QString Account() {
    return Data[kAccount].toText();
}

QString Password() {
    return Data[kPassword].toText();
}

QString MemberId() {
    return Data[kMemberId].toText();
}

QString RealName() {
    return Data[kRealName].toText();
}

QString Sex() {
    return Data[kSex].toText();
}

QString PhoneNumber() {
    return Data[kPhoneNumber].toText();
}

bool hasSetSecurityCode() {
    return Data[kHasSetSecurityCode].toBool();
}

void setAccountID(int id) {
    Data.set(kAccountID, id);
}

void setStudentID(int id) {
    Data.set(kStudentID, id);
}

void setToken(const QString &token) {
    Data.set(kToken, token);
}

void setAccount(const QString &account) {
    Data.set(kAccount, account);
}

void setPassword(const QString &password) {
    Data.set(kPassword, password);
}

void setMemberId(const QString &memberId) {
    Data.set(kMemberId, memberId);
}

void setRealName(const QString &name) {
    setAndAnnounce(kRealName, name);
}

void setSex(const QString &sex) {
    setAndAnnounce(kSex, sex);
}

void setPhoneNumber(const QString &phone) {
    setAndAnnounce(kPhoneNumber, phone);
}

void setHasSetSecurityCode(bool isSet) {
    setAndAnnounce(kHasSetSecurityCode, isSet);
}

void cearCache() {
    Data = nullptr;
}

} // namespace AccountData
