/*
 * Exercises sealed records from the cipher up to the choice of where their keys live. The record
 * tests share an in-memory keyring whose two switches imitate one that is silent or refuses
 * entries, and restart() drops the key held in memory, so that the next read has to fetch it
 * again. Records are looked up on disk under protected/, and keys that no keyring took under
 * keys/. The last two tests let the real system keyring be tried, against a session bus that is
 * absent or mute.
 */
#include "platform/device/ProtectedStorage.h"

#include "platform/data/AesGcm.h"
#include "platform/device/Storage.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLocalServer>
#include <gmock/gmock.h>

namespace {

class MemoryKeyring final : public Keyring {
public:
    // Tells two failures apart: nullopt means that the keyring gave no answer, while an entry that
    // it doesn't have comes back as an empty array, the default of QHash::value().
    std::optional<QByteArray> read(const QString &entry) override {
        return answersReads ? std::optional(entries.value(entry)) : std::nullopt;
    }
    bool write(const QString &entry, const QByteArray &secret) override {
        if (takesWrites)
            entries[entry] = secret;
        return takesWrites;
    }

    bool answersReads = true;
    bool takesWrites = true;
    QHash<QString, QByteArray> entries;
};

class ProtectedRecords : public testing::Test {
protected:
    ProtectedRecords() { restart(); }

    // Handing over the same keyring again stands for a new start of the program: its entries
    // survive, but a read after this fails while the keyring is silent.
    void restart() { ProtectedStorage::setKeyring(keyring); }

    // The test and ProtectedStorage hold the same object, so a switch flipped here takes effect on
    // the next call. As a member with an initializer it exists before the constructor body calls
    // restart().
    Ref<MemoryKeyring> keyring = make<MemoryKeyring>();
};

} // namespace

TEST(AesGcm, OpensAPublishedVectorAndNothingThatWasChanged) {
    const QByteArray key(32, 0);
    // A sealed message is 12 bytes of nonce, then the ciphertext, then a 16-byte tag: 12 + 16 + 16
    // = 44 bytes here.
    const auto sealed =
        QByteArray(12, 0) + QByteArray::fromHex("cea7403d4d606b6e074ec5d3baf39d18 d0d1c8a799996bf0265b98b5d48ab919");
    EXPECT_EQ(AesGcm::open(sealed, key), QByteArray(16, 0));
    EXPECT_FALSE(AesGcm::open(sealed, AesGcm::makeKey()));
    EXPECT_FALSE(AesGcm::open(sealed, key.left(16)));
    // Flips one bit in each of the 44 bytes in turn, and also cuts the message to each length from
    // 0 to 43. Nonce, ciphertext and tag are thus all covered by the check.
    for (int at = 0; at < sealed.size(); ++at) {
        auto changed = sealed;
        changed[at] ^= 1;
        EXPECT_FALSE(AesGcm::open(changed, key));
        EXPECT_FALSE(AesGcm::open(sealed.left(at), key));
    }
    // Equal texts under one key must differ when sealed, because GCM breaks down if a nonce is
    // used twice with the same key.
    EXPECT_NE(AesGcm::seal("same", key), AesGcm::seal("same", key));
}

TEST_F(ProtectedRecords, WithAKeyringNeitherTheRecordNorItsKeyIsOnDisk) {
    // The empty record must come back as present and empty, which differs from nullopt. The
    // restart makes each read get its key from the keyring.
    for (const QByteArray record : {"", "hunter2"}) {
        ASSERT_TRUE(ProtectedStorage::write("record", record));
        restart();
        EXPECT_EQ(ProtectedStorage::read("record"), record);
    }
    EXPECT_FALSE(Storage::read("protected/record").value().contains("hunter2"));
    EXPECT_TRUE(Storage::list("keys").isEmpty());
    EXPECT_FALSE(ProtectedStorage::write("../record", "x"));
}

TEST_F(ProtectedRecords, ARecordOutlastsItsKeyringsAbsence) {
    ASSERT_TRUE(ProtectedStorage::write("record", "first"));
    // A copy to compare with later: a write during the keyring's absence must leave its entry as
    // it was.
    const auto entries = keyring->entries;
    restart();

    keyring->answersReads = false;
    EXPECT_FALSE(ProtectedStorage::read("record"));
    EXPECT_TRUE(ProtectedStorage::exists("record"));
    keyring->answersReads = true;
    EXPECT_EQ(ProtectedStorage::read("record"), "first");

    // Without this restart the key from the last read would still be in memory, and the write
    // would not notice that the keyring is silent.
    restart();
    keyring->answersReads = false;
    ASSERT_TRUE(ProtectedStorage::write("record", "second"));
    EXPECT_EQ(keyring->entries, entries);
    keyring->answersReads = true;
    // The keyring answers again and still holds the key of "first", yet the newer record has to
    // open.
    EXPECT_EQ(ProtectedStorage::read("record"), "second");
}

TEST_F(ProtectedRecords, TheKeyLiesInAFileUntilAKeyringTakesIt) {
    keyring->takesWrites = false;
    ASSERT_TRUE(ProtectedStorage::write("record", "hunter2"));
    restart();
    EXPECT_EQ(ProtectedStorage::read("record"), "hunter2");
    EXPECT_FALSE(Storage::read("protected/record").value().contains("hunter2"));

    // Nothing moves the key by itself when the keyring starts taking entries; the next write does,
    // and it leaves no key file behind.
    keyring->takesWrites = true;
    ASSERT_TRUE(ProtectedStorage::write("record", "moved"));
    EXPECT_TRUE(Storage::list("keys").isEmpty());
    EXPECT_EQ(ProtectedStorage::read("record"), "moved");
}

TEST_F(ProtectedRecords, ADamagedRecordOrALostKeyReadsAsNoneAndCanBeReplaced) {
    ASSERT_TRUE(ProtectedStorage::write("record", "first"));
    // The keyring still answers, but with an empty secret, so this is a lost key and not an absent
    // keyring.
    keyring->entries.clear();
    restart();
    EXPECT_FALSE(ProtectedStorage::read("record"));
    Storage::write("protected/record", "");
    EXPECT_FALSE(ProtectedStorage::read("record"));

    ASSERT_TRUE(ProtectedStorage::write("record", "second"));
    EXPECT_EQ(ProtectedStorage::read("record"), "second");
}

TEST(SystemKeyring, IsNeverAskedByTests) {
    EXPECT_EQ(Keyring::system(), nullptr);
}

TEST(SystemKeyring, OneThatIsNotThereLeavesTheKeyToAFile) {
    qunsetenv("QORIN_KEYRING");
    // Nothing listens at this path, so connecting fails at once. The changed environment outlives
    // the test.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + Storage::nativePath("no-bus").toUtf8());

    ASSERT_TRUE(ProtectedStorage::write("record", "hunter2"));
    EXPECT_EQ(ProtectedStorage::read("record"), "hunter2");
    EXPECT_TRUE(Storage::exists("keys/record"));
}

TEST(SystemKeyring, OneThatNeverAnswersIsWaitedForOnlyOnce) {
    // The server listens, so a client can connect, but nobody replies to its handshake and the
    // client has to run into its own timeout.
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(Storage::nativePath("bus")));
    qunsetenv("QORIN_KEYRING");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + silentBus.fullServerName().toUtf8());

    QElapsedTimer elapsed;
    elapsed.start();
    for (int attempt = 0; attempt < 10; ++attempt)
        ASSERT_TRUE(ProtectedStorage::write("record", "hunter2"));
    // The limit is for all ten writes together: if each of them waited 1.5 seconds or longer, the
    // loop would exceed it.
    EXPECT_LT(elapsed.elapsed(), 15'000);
    EXPECT_EQ(ProtectedStorage::read("record"), "hunter2");
}
