/*
 * Checks the AMF0 codec against byte sequences written out in hex, with JSON as the readable form
 * of the values. A message is a row of values without an outer count, so decodedJson() wraps what
 * was decoded in a list before it prints it. Forms that the encoder writes are tested both ways,
 * the others only for reading.
 */
#include "platform/data/Amf0.h"

#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace {

QString decodedJson(const QByteArray &hex) {
    const auto values = Amf0::decode(QByteArray::fromHex(hex));
    // The word has no brackets and so can't be mistaken for a decoded message, which prints as a
    // list.
    return values ? Json::text(Value::listOf(*values)) : "refused";
}

std::string hexOf(const QByteArray &bytes) {
    return bytes.toHex(' ').toStdString();
}

} // namespace

TEST(Amf0, MatchesTheFormatBothWays) {
    // fromHex() skips the blanks, which merely set the parts apart. Names within an object have a
    // two-byte length but no type marker, and an empty name followed by 09 ends the object.
    const std::pair<const char *, const char *> cases[] = {
        {"[1.5,-0.25]", "00 3ff8000000000000  00 bfd0000000000000"},
        {"[true,false,null]", "01 01  01 00  05"},
        {R"(["","中"])", "02 0000  02 0003 e4b8ad"},
        {R"([{"app":"c","n":[1,"x"]}])", "03 0003 617070 02 0001 63  0001 6e 0a 00000002 00 3ff0000000000000 02 0001 78"
                                         "  0000 09"},
        {"[{}]", "03 0000 09"},
    };
    for (const auto &[json, hex] : cases) {
        EXPECT_EQ(hexOf(Amf0::encode(Json::parse(json)->items())), hexOf(QByteArray::fromHex(hex))) << json;
        EXPECT_EQ(decodedJson(hex), json);
    }
}

TEST(Amf0, ReadsTheFormsThatOnlyServersWrite) {
    // The first case announces nine entries but has one: the end mark decides, not the count. A
    // class name is dropped, and a date becomes its plain number of milliseconds, here 1000.
    const std::pair<const char *, const char *> cases[] = {
        {"08 00000009 0001 6b 01 01 0000 09", R"([{"k":true}])"},
        {"10 0004 496e666f 0001 6b 05 0000 09", R"([{"k":null}])"},
        {"0b 408f400000000000 0000", "[1000]"},
        {"0c 00000001 78  0f 00000004 3c612f3e", R"(["x","<a/>"])"},
        {"", "[]"},
    };
    for (const auto &[hex, json] : cases)
        EXPECT_EQ(decodedJson(hex), json) << hex;
    // JSON has no undefined, so these values are checked by their type.
    const auto undefinedAndNull = Amf0::decode(QByteArray::fromHex("06 0d 05")).value();
    EXPECT_TRUE(undefinedAndNull.at(0).isUndefined() && undefinedAndNull.at(1).isUndefined());
    EXPECT_EQ(undefinedAndNull.at(2).type(), Value::Type::Null);
}

TEST(Amf0, RefusesWhatIsTruncatedReferencedOrTooDeep) {
    // 65 lists within each other are one too many; the last check of this test shows that 64 still
    // pass.
    const QByteArray deep = QByteArray("0a 00000001 ").repeated(65) + "05";
    const char *const cases[] = {
        "00 3ff0",           // a number cut short
        "02 0005 6162",      // a text cut short
        "03 0001 61 05",     // an object without its end
        "0a 00000003 05 05", // fewer items than the count
        "07 0000",           // a reference
        "04",
        "09",
        "0e",
        "11", // a movie clip, a lone end, a record set, a switch to AMF3
        "12", // beyond the format
        deep.constData(),
    };
    for (const auto *hex : cases)
        EXPECT_EQ(decodedJson(hex), "refused") << hex;
    EXPECT_NE(decodedJson(QByteArray("0a 00000001 ").repeated(64) + "05"), "refused");
}

TEST(Amf0, WritesLongTextsAsLongStrings) {
    // A short string has a two-byte length and ends at 65'535 bytes. Beyond that the long form 0c
    // with four bytes is needed: 70'000 is 00 01 11 70.
    const QString text(70'000, 'x');
    const auto bytes = Amf0::encode({text, Value::record({{"k", text}})});
    EXPECT_EQ(hexOf(bytes.left(5)), "0c 00 01 11 70");
    EXPECT_EQ(Amf0::decode(bytes).value().at(1)["k"].toText(), text);
}
