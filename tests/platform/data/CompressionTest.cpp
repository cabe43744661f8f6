/*
 * Checks the zlib and ZIP readers on fixed input and on the output of their own writers. Both
 * readers take an upper bound for the unpacked size and return nullopt for input that is cut
 * short, altered or larger than that. For an archive the bound covers its files together.
 */
#include "platform/data/Zip.h"
#include "platform/data/Zlib.h"

#include <gtest/gtest.h>

namespace {

// Made by `zip -X`: a deflated "0001.svg" of 40 letters, a folder "d" and a stored "d/b".
const auto kArchive = QByteArray::fromBase64(
    "UEsDBBQAAAAIAPBoml0lilvJBgAAACgAAAAIAAAAMDAwMS5zdmdLTCQOAABQSwMECgAAAAAA8GiaXQAAAAAAAAAAAAAAAAIAAABkL1BLAwQKAAAAAA"
    "DwaJpdrCqT2AIAAAACAAAAAwAAAGQvYmhpUEsBAh4DFAAAAAgA8GiaXSWKW8kGAAAAKAAAAAgAAAAAAAAAAQAAAKSBAAAAADAwMDEuc3ZnUEsBAh4D"
    "CgAAAAAA8GiaXQAAAAAAAAAAAAAAAAIAAAAAAAAAAAAQAO1BLAAAAGQvUEsBAh4DCgAAAAAA8GiaXawqk9gCAAAAAgAAAAMAAAAAAAAAAQAAAKSBTA"
    "AAAGQvYlBLBQYAAAAAAwADAJcAAABvAAAAAAA=");

} // namespace

TEST(Zlib, ReadsOnlyAWholeStreamWithinItsBound) {
    const auto stream = QByteArray::fromHex("789ccb48cdc9c957c84090003a2e067d");
    // The text has exactly 17 bytes, so a bound of 17 is still enough and 16 is not.
    EXPECT_EQ(Zlib::decompress(stream, 17), "hello hello hello");
    EXPECT_FALSE(Zlib::decompress(stream, 16));
    EXPECT_FALSE(Zlib::decompress(stream.chopped(1), 17));
    // The right length but a wrong last byte, which belongs to the checksum at the end of the
    // stream.
    EXPECT_FALSE(Zlib::decompress(stream.chopped(1) + 'x', 17));
    EXPECT_FALSE(Zlib::decompress({}, 17));

    for (const auto &bytes : {QByteArray(), QByteArray("0123456789").repeated(10'000)})
        EXPECT_EQ(Zlib::decompress(Zlib::compress(bytes), bytes.size()), bytes);
}

TEST(Zip, ReadsTheFilesOfAnArchive) {
    // The folder gives no entry of its own. 42 is the sum of both files, 40 + 2, so the bound of
    // 41 in the next test fails although each file alone would fit.
    EXPECT_EQ(Zip::read(kArchive, 42), (Zip::Entries{{"0001.svg", QByteArray(40, 'a')}, {"d/b", "hi"}}));
}

TEST(Zip, RefusesADamagedOrOversizedArchive) {
    EXPECT_FALSE(Zip::read(kArchive, 41));
    // In the stored entry the content follows right after its name, so this alters one letter of
    // the content and no longer matches its checksum.
    EXPECT_FALSE(Zip::read(QByteArray(kArchive).replace("d/bhi", "d/bho")));
    for (qsizetype size = 0; size < kArchive.size(); ++size)
        EXPECT_FALSE(Zip::read(kArchive.first(size))) << size;
}

TEST(Zip, ReadsWhatItWrites) {
    for (const auto &entries : {Zip::Entries(), Zip::Entries{{"题.svg", QByteArray(100'000, 'x')}, {"empty", ""}}})
        EXPECT_EQ(Zip::read(Zip::write(entries)), entries);
}
