// What the device remembers of the last login. It holds the password, so it is kept in protected storage.
#pragma once

#include <QString>

#include <optional>

struct SignInRecord {
    QString passport; // the account name
    QString password;
    bool remeber = false;   // the login form shows the password
    bool autoLogin = false; // the next start logs in by itself

    // Nothing when no record is stored, or when it cannot be read.
    [[nodiscard]] static std::optional<SignInRecord> load();
    // A registration's record leaves `autoLogin` out; every other writer writes all four fields.
    enum class Fields { All, WithoutAutoLogin };
    void save(Fields fields = Fields::All) const;
    static void forget();

    // Changes the stored record, if there is one.
    template <class Edit>
    static void edit(Edit change) {
        if (auto record = load()) {
            change(*record);
            record->save();
        }
    }

    [[nodiscard]] bool isComplete() const { return !passport.isEmpty() && !password.isEmpty(); }
    bool operator==(const SignInRecord &) const = default;
};
