/*
 * Checks that JSON text survives parsing and writing in a normal form, and that bad or excessive
 * input is refused. Values that JSON can't express are built directly, to see what the writer
 * makes of them.
 */
#include "platform/data/Json.h"

#include "support/Loop.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Json, KeepsMemberOrderAndWritesNumbersInTheirShortestForm) {
    // Numbers are doubles, so the one of 20 digits keeps just the 17 that identify it and is
    // filled up with zeros. Of two members with the same name the later wins.
    const std::pair<const char *, const char *> cases[] = {
        {R"( {"z": 1, "a": [true, null, {}], "m": [] } )", R"({"z":1,"a":[true,null,{}],"m":[]})"},
        {"[9.90, 1.0, -0.5, 1e3, 1798290000000, 2E-2]", "[9.9,1,-0.5,1000,1798290000000,0.02]"},
        {R"("\u4e2D\ud83d\ude00\/\"\\\n\u0001")", R"("中😀/\"\\\n\u0001")"},
        {"[999999999999999, 12345678901234567890]", "[999999999999999,12345678901234567000]"},
        {R"([{"a":1,"":2},{"a\u0062":3,"a":4,"":5}])", R"([{"a":1,"":2},{"ab":3,"a":4,"":5}])"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {"\xEF\xBB\xBF"
         "12",
         "12"},
        {"null", "null"},
    };
    for (const auto &[input, output] : cases)
        EXPECT_EQ(Json::write(Json::parse(QByteArray(input)).value_or("refused")), output);
}

TEST(Json, RefusesWhatIsMalformedOrOutOfBounds) {
    for (const char *input :
         {"",   " ",  "{",   "[1,]", "[1 2]",    R"({"a"})", R"({"a":1,})", "{a:1}", "01",       "1.",    "-",
          "1e", "+1", "tru", "1 2",  R"("open)", R"("\x")",  R"("\u12")",   R"("\)", "\"a\nb\"", "<html>"})
        EXPECT_FALSE(Json::parse(input)) << input;
    // Well-formed, but nested too deeply; the next input is flat and has too many items.
    EXPECT_FALSE(Json::parse(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
    EXPECT_FALSE(Json::parse('[' + QByteArray("0,").repeated(2'000'000) + "0]"));
}

TEST(Json, WritesNothingThatItCouldNotRead) {
    // Undefined members and bytes are left out, whereas in a list undefined and NaN become null,
    // so that the other items keep their places.
    const auto record = Value::record({{"gone", {}}, {"bytes", Value::bytes("x")}, {"list", Value::list({{}, NAN})}});
    record.set("self", record);
    EXPECT_EQ(Json::text(record), R"({"list":[null,null],"self":null})");
    // The record contains itself since the set() above; clearing it ends that cycle.
    record.clear();
}
