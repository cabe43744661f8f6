/*
 * Unpacks a login reply, whose account record, token and hint flags are JSON texts inside the
 * outer record, and judges whether a session can start from it.
 */
#include "account/LoginReply.h"

#include "account/AccountRules.h"
#include "core/base/AppConfig.h"
#include "platform/data/Json.h"
#include "platform/net/Url.h"

namespace {

// A text that cannot be parsed becomes a nil value, which verdict() and hintFlags() then sort out
// by their type checks.
Value parsed(const QString &json) {
    return Json::parse(json).value_or(Value());
}

} // namespace

// The later members read _reply, not the moved-from argument, so _reply must stay declared first.
LoginReply::LoginReply(Value reply)
    : _reply(std::move(reply)), _accountInfo(parsed(_reply["accountInfo"].toText())),
      _token(parsed(_reply["message"].toText())["token"].toText()) {}

LoginReply::Verdict LoginReply::verdict() const {
    // The refusal is tested first, because its message is text for the student and need not hold a
    // token.
    if (_reply["accountId"] == 0)
        return Verdict::Refused;
    if (_reply["accountId"].isNil() || !_accountInfo.isRecord())
        return Verdict::Unreadable;
    if (_accountInfo["roleType"] != AccountRules::kStudentRole)
        return Verdict::NotAStudent;
    return _token.isEmpty() ? Verdict::Unreadable : Verdict::Accepted;
}

Value LoginReply::hintFlags() const {
    const auto flags = parsed(Url::decodeComponent(_reply["guide"].toText()).value_or(QString()));
    return flags.isRecord() ? flags : Value::record();
}

void LoginReply::applyServiceAddresses() const {
    AppConfig::GET_HEAD_ADDRESS = _reply["protriatUrl"].toText();
    AppConfig::GET_EXAM_DATA_ADDRESS = _reply["getPaperUrl"].toText();
    AppConfig::GET_EXAM_CLIP_ADDRESS = _reply["getPhoneSwfUrl"].toText();
    AppConfig::GET_EXAM_CLIP_ADDRESS_PAD = _reply["getSwfUrl"].toText();
    AppConfig::MEDIA_SERVER_ADDRESS = _reply["fsUrl"].toText();
}
