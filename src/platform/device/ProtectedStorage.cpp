// A record's file is one byte that tells where its key lies, followed by the sealed bytes.
#include "platform/device/ProtectedStorage.h"

#include "platform/data/AesGcm.h"
#include "platform/device/Storage.h"

#include <QDebug>
#include <QHash>

namespace {

enum class KeyPlace : char { Keyring = 'K', File = 'F' };

// Asks the keyring for each key once in a run.
struct KeyringKeys {
    Ref<Keyring> keyring;
    QHash<QString, QByteArray> known;
};

KeyringKeys &keyringKeys() {
    static KeyringKeys keys{Keyring::system()};
    return keys;
}

QString recordFile(const QString &name) {
    return "protected/" + name;
}

QString keyFile(const QString &name) {
    return "keys/" + name;
}

// Entries are named by the record's path, so two storage directories never share or replace a key.
QString keyringEntry(const QString &name) {
    return Storage::nativePath(recordFile(name));
}

// Empty when the place holds no key; nothing when it cannot be asked just now.
std::optional<QByteArray> loadKey(KeyPlace place, const QString &name) {
    if (place == KeyPlace::File)
        return Storage::exists(keyFile(name)) ? Storage::read(keyFile(name)) : QByteArray();

    auto &[keyring, known] = keyringKeys();
    const auto entry = keyringEntry(name);
    if (known.contains(entry))
        return known[entry];
    auto key = keyring ? keyring->read(entry) : std::nullopt;
    if (key && key->size() == AesGcm::kKeySize)
        known[entry] = *key;
    return key;
}

bool storeKey(KeyPlace place, const QString &name, const QByteArray &key) {
    if (place == KeyPlace::File)
        return Storage::write(keyFile(name), key);

    auto &[keyring, known] = keyringKeys();
    if (!keyring->write(keyringEntry(name), key))
        return false;
    known[keyringEntry(name)] = key;
    return true;
}

// A key is made only where there certainly is none: the record on disk may depend on one that is merely out of reach.
std::optional<QByteArray> loadOrMakeKey(KeyPlace place, const QString &name) {
    auto key = loadKey(place, name);
    if (!key || key->size() == AesGcm::kKeySize)
        return key;
    key = AesGcm::makeKey();
    return storeKey(place, name, *key) ? key : std::nullopt;
}

bool writeWithKeyIn(KeyPlace place, const QString &name, const QByteArray &bytes) {
    const auto key = loadOrMakeKey(place, name);
    const auto sealed = key ? AesGcm::seal(bytes, *key) : std::nullopt;
    return sealed && Storage::write(recordFile(name), char(place) + *sealed);
}

} // namespace

std::optional<QByteArray> ProtectedStorage::read(const QString &name) {
    const auto file = Storage::read(recordFile(name));
    if (!file)
        return std::nullopt;
    const auto key = loadKey(file->startsWith(char(KeyPlace::Keyring)) ? KeyPlace::Keyring : KeyPlace::File, name);
    auto bytes = key ? AesGcm::open(file->mid(1), *key) : std::nullopt;
    if (!bytes)
        qWarning() << "Could not open the protected record" << name;
    return bytes;
}

bool ProtectedStorage::write(const QString &name, const QByteArray &bytes) {
    if (Storage::isPlainName(name)) {
        if (writeWithKeyIn(KeyPlace::Keyring, name, bytes)) {
            Storage::remove(keyFile(name));
            return true;
        }
        if (writeWithKeyIn(KeyPlace::File, name, bytes))
            return true;
    }
    qWarning() << "Could not store the protected record" << name;
    return false;
}

bool ProtectedStorage::exists(const QString &name) {
    return Storage::exists(recordFile(name));
}

void ProtectedStorage::setKeyring(Ref<Keyring> keyring) {
    keyringKeys() = {std::move(keyring)};
}
