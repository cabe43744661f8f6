// The service's answer to a login. It holds the session token: never log it.
#pragma once

#include "platform/data/Value.h"

class LoginReply {
public:
    // `Unreadable`: an account without a record or a token to start a session with.
    enum class Verdict { Accepted, Refused, NotAStudent, Unreadable };

    explicit LoginReply(Value reply);

    [[nodiscard]] Verdict verdict() const;
    // Why the login was refused, for the student to read.
    [[nodiscard]] QString refusal() const { return _reply["message"].toText(); }

    // The whole account record, with every field that the service sent.
    [[nodiscard]] const Value &accountInfo() const { return _accountInfo; }
    [[nodiscard]] QString account() const { return _accountInfo["account"].toText(); }
    [[nodiscard]] const QString &token() const { return _token; }
    [[nodiscard]] QString phone() const { return _reply["phone"].toText(); }
    [[nodiscard]] bool hasPayPassword() const { return _reply["setSecurityCoded"].toBool(); }
    // An empty record when there are none, or when they cannot be read.
    [[nodiscard]] Value hintFlags() const;

    // Empty when the service has no such page.
    [[nodiscard]] QString signOnAddress() const { return _reply["loginUrlForMobile"].toText(); }
    // As it came, for the coin account to take its addresses from.
    [[nodiscard]] const Value &record() const { return _reply; }
    // Puts the addresses of heads, papers and class audio into `AppConfig`.
    void applyServiceAddresses() const;

private:
    Value _reply;
    Value _accountInfo;
    QString _token;
};
