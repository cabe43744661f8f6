/*
 * Builds the request body in two layers: the current profile with one member replaced becomes JSON
 * text, and an outer record carries that text beside the role, the update type and the account id.
 */
#include "personal/ProfileUpdate.h"

#include "core/base/AccountData.h"
#include "platform/data/Json.h"

namespace {

constexpr int kStudentRole = 1;
constexpr int kUpdateProfile = 4;

} // namespace

Value profileUpdate(const QString &field, const Value &newValue) {
    const auto &account = AccountData::Data;
    // longBirthday goes out divided by 1000 as a whole number: 946684800000 becomes 946684800.
    const auto profile = Value::record({
        {"realName", AccountData::RealName()},
        {"role", kStudentRole},
        {"sex", AccountData::Sex()},
        {"phone", AccountData::PhoneNumber()},
        {"account", AccountData::Account()},
        {"gradeId", account["gradeId"]},
        {"provinceId", account["provinceId"]},
        {"cityId", account["cityId"]},
        {"districtId", account["districtId"]},
        {"birthday", Value(account["longBirthday"].toNumber() / 1000).toInt()},
        {"schoolId", account["schoolId"]},
        {"schoolName", ""},
    });
    // Has to follow the build, so that newValue wins over the stored value.
    profile.set(field, newValue);
    return Value::record({
        {"role", kStudentRole},
        {"type", kUpdateProfile},
        {"params", Json::text(profile)},
        {"accountID", AccountData::accountID()},
    });
}
