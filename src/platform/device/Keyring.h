// The desktop's store of small secrets. It may be absent, locked or slow, so a call can always go unanswered.
#pragma once

#include "platform/events/Owner.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Keyring {
public:
    virtual ~Keyring() = default;

    // The user's own keyring, which is given two seconds for each call. Null while the environment holds
    // QORIN_KEYRING=off.
    [[nodiscard]] static Ref<Keyring> system();

    // Empty when there is no such entry; nothing when the keyring did not answer.
    [[nodiscard]] virtual std::optional<QByteArray> read(const QString &entry) = 0;
    [[nodiscard]] virtual bool write(const QString &entry, const QByteArray &secret) = 0;
};
