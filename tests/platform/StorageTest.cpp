/*
 * Checks how Storage maps names to files below one directory, and that Resources reads shipped
 * files by similar names without leaving their folder. Tests move the directory with
 * setDirectory() and then use relative names with at most one folder in them. A refused name and a
 * missing file both read as nullopt, while a file without bytes reads as an empty array.
 */
#include "platform/device/Storage.h"

#include "platform/device/Resources.h"
#include "support/Loop.h"

#include <QDir>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

using testing::ElementsAre;

TEST(Storage, KeepsFilesAndFoldersForTheirOwnerAlone) {
    // None of these folders exist yet; the first write has to create them.
    Storage::setDirectory(Storage::directory() + "/not/there/yet");
    EXPECT_FALSE(Storage::read("a.txt"));
    ASSERT_TRUE(Storage::write("a.txt", "a long first text"));
    // The second text is shorter, so a write that did not replace the whole file would leave the
    // tail of the first.
    ASSERT_TRUE(Storage::write("a.txt", "short"));
    ASSERT_TRUE(Storage::write("examRes/2.zip", {}));
    ASSERT_TRUE(Storage::write("examRes/1.zip", QByteArray("\0\r\n", 3)));

    EXPECT_EQ(Storage::read("a.txt"), "short");
    EXPECT_EQ(Storage::read("examRes/1.zip"), QByteArray("\0\r\n", 3));
    EXPECT_EQ(Storage::read("examRes/2.zip"), QByteArray());
    EXPECT_THAT(Storage::list("examRes"), ElementsAre("1.zip", "2.zip"));
    // A folder does not count as an existing entry, though it can be listed.
    EXPECT_FALSE(Storage::exists("examRes"));
    EXPECT_FALSE(QFileInfo(Storage::nativePath("a.txt")).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_TRUE(Storage::remove("a.txt"));
    EXPECT_FALSE(Storage::exists("a.txt"));
}

TEST(Storage, RefusesNamesThatReachElsewhere) {
    const QDir parent(Storage::directory());
    // The file has to exist one level above the new directory, and folder "a" inside it. Otherwise
    // "../outside" and "a/../../outside" would fail merely because nothing is there, and prove
    // nothing.
    ASSERT_TRUE(Storage::write("outside", "secret"));
    Storage::setDirectory(parent.filePath("app"));
    ASSERT_TRUE(Storage::makeFolder("a"));

    for (const auto &name :
         QStringList{"", ".", "..", "../outside", "a/../../outside", "a/..", "a/b/c", "a/", "/a", "..\\outside",
                     "c:outside", QString("b") + QChar(0), parent.filePath("outside")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Storage::write(name, "x"));
        EXPECT_FALSE(Storage::read(name));
        EXPECT_FALSE(Storage::remove(name));
        EXPECT_TRUE(Storage::list(name).isEmpty());
        EXPECT_EQ(Storage::nativePath(name), "");
    }
}

TEST(Storage, AWriteThatFailsHalfWayKeepsTheOldFile) {
    ASSERT_TRUE(Storage::write("examRes/1.zip", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit, so that it can be raised again afterwards. A file may then grow
    // to 100'000 bytes, and the write of 200'000 fails half way.
    const rlimit full{100'000, usual.rlim_max};
    // By default this signal ends the process; once it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = Storage::write("examRes/1.zip", QByteArray(200'000, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Storage::read("examRes/1.zip"), "old");
    // The half-written data must not stay behind as a second file either.
    EXPECT_THAT(Storage::list("examRes"), ElementsAre("1.zip"));
}

TEST(Resources, ReadsShippedFilesAndNothingAboveThem) {
    EXPECT_TRUE(Resources::read("/res/global/lang/cn.xml").value_or("").contains("<root>"));
    EXPECT_TRUE(Resources::exists("res/global/lang/cn.xml"));
    EXPECT_FALSE(Resources::read("/res/global"));
    EXPECT_FALSE(Resources::read("/res/missing.png"));
    EXPECT_FALSE(Resources::read("/res/../../../CMakeCache.txt"));
}
