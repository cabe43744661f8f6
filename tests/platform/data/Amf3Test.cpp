/*
 * Checks the AMF3 codec against hex bytes, again with JSON as the readable form. AMF3 sends a
 * repeated text, object or class description as an index into a table, and each of the three kinds
 * has its own table. Most of the delicate cases are about these indices: both sides must count
 * alike, shared values must stay shared, and following references must not run on without bound.
 */
#include "platform/data/Amf3.h"

#include "platform/data/Json.h"
#include "support/Loop.h"

#include <gtest/gtest.h>

namespace {

// The start of a collection when its class is first named. The 43 is the length of the name with a
// mark bit for "not a reference": 33 * 2 + 1 = 67.
const auto kCollectionTraits = "0a 07 43" + QByteArray("flex.messaging.io.ArrayCollection").toHex();

std::optional<Value> decode(const QByteArray &hex) {
    return Amf3::decode(QByteArray::fromHex(hex));
}

QString decodedJson(const QByteArray &hex) {
    return Json::text(decode(hex).value_or("refused"));
}

void expectEncoding(const Value &value, const QByteArray &hex) {
    // Both sides go through toHex(), so that the spacing of the expected text doesn't matter and a
    // failure prints readable bytes.
    EXPECT_EQ(Amf3::encode(value).toHex(' ').toStdString(), QByteArray::fromHex(hex).toHex(' ').toStdString());
}

} // namespace

TEST(Amf3, MatchesTheFormatBothWays) {
    // Integers take seven bits per byte, and eight in a fourth: 128 is 81 00. They end at
    // 268435455, after which a double is used. The empty text gets no index, so in the list of
    // texts the second "中" refers to index 0. In the last case the text "a" refers to the member
    // name "a", as names and values share one table.
    const std::pair<const char *, const char *> cases[] = {
        {"[null,false,true]", "09 07 01 01 02 03"},
        {"127", "04 7f"},
        {"128", "04 81 00"},
        {"16384", "04 81 80 00"},
        {"2097151", "04 ff ff 7f"},
        {"2097152", "04 80 c0 80 00"},
        {"268435455", "04 bf ff ff ff"},
        {"-1", "04 ff ff ff ff"},
        {"-268435456", "04 c0 80 80 00"},
        {"268435456", "05 41b0000000000000"},
        {"1.5", "05 3ff8000000000000"},
        {R"(["","中","","中"])", "09 09 01  06 01  06 07 e4b8ad  06 01  06 00"},
        {R"([{"a":1},{"a":"a"}])", "09 05 01  0a 0b 01 03 61 04 01 01  0a 01 00 06 00 01"},
    };
    for (const auto &[json, hex] : cases) {
        expectEncoding(*Json::parse(json), hex);
        EXPECT_EQ(decodedJson(hex), json);
    }
}

TEST(Amf3, ReadsTheTypesThatOnlyTheServerWrites) {
    // In the third case the date is object 1, since the list around it is object 0; a reference is
    // the index times two, hence 08 02. An array that has named entries becomes a record, with its
    // numbered items under "0" and so on. Keys of a dictionary turn into text.
    const std::pair<const char *, const char *> cases[] = {
        {"09 05 01  0a 23 03 50 03 78 03 79 04 01 04 02  0a 01 04 03 04 04", R"([{"x":1,"y":2},{"x":3,"y":4}])"},
        {"0a 1b 01 03 78 04 01 03 79 04 02 01", R"({"x":1,"y":2})"},
        {"09 05 01  08 01 408f400000000000  08 02", "[1000,1000]"},
        {"09 05 01  07 09 3c612f3e  0b 09 3c622f3e", R"(["<a/>","<b/>"])"},
        {"09 03 03 6b 03 01 04 07", R"({"k":true,"0":7})"},
        {"0d 03 00 ffffffff", "[-1]"},
        {"0e 03 01 ffffffff", "[4294967295]"},
        {"0f 03 00 3ff8000000000000", "[1.5]"},
        {"10 05 00 03 2a 04 01 06 00", R"([1,"*"])"},
        {"11 05 00 04 05 03 06 03 6b 01", R"({"5":true,"k":null})"},
    };
    for (const auto &[hex, json] : cases)
        EXPECT_EQ(decodedJson(hex), json);
}

TEST(Amf3, ReferencesCountByteArraysAndShareTheirValue) {
    // The outer list is object 0, the byte array 1 and the empty list 2, so the repeated list is
    // written as 09 04. Were byte arrays not counted, it would be 09 02.
    const auto hex = "09 09 01  0c 05 00ff  09 01 01  09 04  00";
    const auto shared = Value::list();
    expectEncoding(Value::list({Value::bytes({"\0\xff", 2}), shared, shared, {}}), hex);
    const auto list = decode(hex).value();
    EXPECT_EQ(list[0].toBytes().toHex(), "00ff");
    // Both places must hold the same list, not two equal ones.
    EXPECT_EQ(list[1].identity(), list[2].identity());
}

TEST(Amf3, CollectionIsAListAndHasASource) {
    // The second collection names its class by reference, 0a 01. The third is the first one again:
    // object 1, written 0a 02, as the inner lists take up numbers of their own.
    const QByteArray hex = "09 07 01" + kCollectionTraits + "09 03 01 04 07  0a 01 09 01 01  0a 02";
    const auto seven = Value::collection(Value::list({7}));
    expectEncoding(Value::list({seven, Value::collection(Value::list()), seven}), hex);
    EXPECT_EQ(decodedJson(hex), "[[7],[],[7]]");
    // A collection prints as its list, but "source" still reaches that list; a plain list has no
    // such member.
    EXPECT_EQ(Json::text(decode(hex).value()[2]["source"]), "[7]");
    EXPECT_TRUE(decode(hex).value()["source"].isUndefined());
}

TEST(Amf3, RefusesEveryTruncation) {
    const auto bytes = QByteArray::fromHex(
        "09 09 01" + kCollectionTraits
        + "09 01 01  0a 1b 01 03 78 05 3ff8000000000000 03 79 04 8100 01  0c 03 00  0d 03 00 00000001");
    // If the whole message were refused too, the loop would prove nothing.
    ASSERT_TRUE(Amf3::decode(bytes));
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(Amf3::decode(bytes.first(size))) << size;
}

TEST(Amf3, RefusesHostileInput) {
    // Each list holds the one before it, `width` times: flat on the wire, but not once the references are followed.
    const auto chain = [](int length, int width) {
        // At width 2 the item at index n leads to the first list 2^n times: 2^39 times for a
        // length of 40, but just 512 times for 10. At width 1 the items only nest deeper.
        const auto all = Value::list({Value::list()});
        while (all.size() < length)
            all.push(Value::listOf(std::vector(size_t(width), all[all.size() - 1])));
        return Amf3::encode(all).toHex();
    };
    // The huge counts come with hardly any data, so they have to be refused by what is left to
    // read. In the last case one text of 100'000 letters is sent once and referred to 1999 times,
    // which would unfold to 200 million letters.
    const std::pair<const char *, QByteArray> cases[] = {
        {"unknown type", "12 01"},
        {"unknown string", "06 00"},
        {"unknown object", "09 00"},
        {"unknown traits", "0a 01"},
        {"unknown externalizable class", "0a 07 03 50 09 01 01"},
        {"collection of no list", kCollectionTraits + "04 01"},
        {"list within itself", "09 03 01 09 00"},
        {"record within itself", "0a 0b 01 03 61 0a 00 01"},
        {"huge list", "09 ffffffff 01"},
        {"huge bytes", "0c ffffffff"},
        {"huge vector", "0f ffffffff 00"},
        {"huge traits", "0a fffffff3 01"},
        {"deep", QByteArray("090301").repeated(100'000) + "01"},
        {"deep by reference", chain(200, 1)},
        {"doubling by reference", chain(40, 2)},
        {"one long text, often", Amf3::encode(Value::listOf(QStringList(2000, QString(100'000, 'x')))).toHex()},
    };
    for (const auto &[name, hex] : cases)
        EXPECT_FALSE(decode(hex)) << name;
    // Modest nesting and sharing must still pass, so the limits can't be tightened at will.
    EXPECT_TRUE(decode(chain(100, 1)));
    EXPECT_TRUE(decode(chain(10, 2)));
}
