/*
 * Checks the helpers that turn times, durations, prices, phone numbers and grades into Chinese
 * display text, and those that trim, replace, decode and split texts. Most cases are pairs of
 * actual and expected text, handed to one comparing method. The fixture sets up the language
 * before each test, and the expected times are those of China.
 */
#include "core/base/CommText.h"

#include "core/base/LanguageManager.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Comm;
using testing::ElementsAre;

namespace {

constexpr double kMorning = 1425514029000; // 2015-03-05 08:07:09 in China

class CommText : public testing::Test {
protected:
    CommText() { LanguageManager::Init(); }

    static void expectTexts(std::initializer_list<std::pair<QString, QString>> cases) {
        for (const auto &[actual, expected] : cases)
            EXPECT_EQ(actual, expected);
    }
};

} // namespace

TEST_F(CommText, DatesAndTimes) {
    // 429 seconds are 7 minutes and 9 seconds, which takes 08:07:09 back to 08:00:00.
    const double eight = kMorning - 429'000;
    // Times that are no number or far out of range give an empty text, and an incomplete date text
    // comes back unchanged. Day numbers are held between 0 for Sunday and 6 for Saturday, so -1
    // gives Sunday and 7 gives Saturday.
    expectTexts({
        {timeToStr(kMorning), "3月5日 8:07:09"},
        {timeToStr(kMorning, TimeForm::Clock), "08:07"},
        {timeToStr(kMorning, TimeForm::DayPaddedTime), "3月5日 08:07"},
        {timeToStr(kMorning, TimeForm::DayTime), "3月5日 8:07"},
        {timeToStr(kMorning, TimeForm::LongDate), "2015年3月5日"},
        {timeToStr(kMorning, TimeForm::Server), "2015-03-05 08:07:09"},
        {timeToStr(kMorning, TimeForm::ShortDate), "2015-3-5"},
        {timeToStr(1420041600000, TimeForm::DayTime), "1月1日 0:00"},
        {timeToStr(NAN), ""},
        {timeToStr(1e300), ""},
        {timeOffToStr(eight, eight + 5'400'000), "3月5日 8:00-9:30"},
        {timeOffToStr(eight, eight + 21'600'000, {.needMin = true, .needDate = false}), "8:00-14:00 360分钟"},
        {timeStrToYYYYMMDD("2015-03-05 08:07:09"), "2015年03月05日"},
        {timeStrToYYYYMMDD("2015-03"), "2015-03"},
        {numberToDayStr(-1), "周日"},
        {numberToDayStr(3), "周三"},
        {numberToDayStr(7), "周六"},
    });
    EXPECT_EQ(timeStrToDateNumber("2015-03-05 08:07:09"), kMorning);
    EXPECT_EQ(timeStrToDateNumber("2015-3-5 8:07:09.0"), kMorning);
    // The time of day is required, and month 13 is refused rather than carried into the next year.
    for (const auto *text : {"", "2015-03-05", "2015-13-05 08:07:09"})
        EXPECT_TRUE(std::isnan(timeStrToDateNumber(text))) << text;
}

TEST_F(CommText, Durations) {
    constexpr auto kLong = DurationForm::DaysHoursMinutes;
    // The short form rounds up to whole minutes, so 61 seconds make 2. The long form drops the
    // rest: 90065 seconds are a day, an hour and 65 seconds, shown as 1 minute, and 59 seconds
    // give nothing. The clock forms let their largest unit grow, as in 100:00, and show zero for
    // negative or invalid input.
    expectTexts({
        {secToMinStr(0), "0分钟"},
        {secToMinStr(61), "2分钟"},
        {secToMinStr(120), "2分钟"},
        {secToMinStr(59, kLong), ""},
        {secToMinStr(3600, kLong), "1小时"},
        {secToMinStr(90'065, kLong), "1天1小时1分钟"},
        {secToMinStr(-3700, kLong), "-1小时-1分钟"},
        {secToMinAndSecStr(59.9), "00:59"},
        {secToMinAndSecStr(6000), "100:00"},
        {secToMinAndSecStr(-1), "00:00"},
        {secToHourAndMinAndSecStr(3725), "01:02:05"},
        {secToHourAndMinAndSecStr(90'000), "25:00:00"},
        {secToHourAndMinAndSecStr(NAN), "00:00:00"},
    });
}

TEST_F(CommText, PricesAndScoresAreCutWhileRatingsRoundUp) {
    // 7.129 is cut to 7.12 and 87.56 to 87.5, but a rating of 4.21 rises to 4.3. A price that is
    // no number becomes 0.00, while a malformed score is returned as it came.
    expectTexts({
        {priceToStr("9.9"), "9.90"},
        {priceToStr("7.129"), "7.12"},
        {priceToStr("15"), "15.00"},
        {priceToStr("21474836"), "21474836.00"},
        {priceToStr(""), "0.00"},
        {priceToStr("free"), "0.00"},
        {ScoreWithOnePoint("87.56"), "87.5"},
        {ScoreWithOnePoint("90"), "90"},
        {ScoreWithOnePoint("1.2.3"), "1.2.3"},
        {resetStar(4.21), "4.3"},
        {resetStar(4), "4.0"},
    });
}

TEST_F(CommText, PhoneNumbersAndSex) {
    // The middle four digits are hidden only in a number of eleven digits; a shorter one stays
    // readable.
    expectTexts({
        {HidePhoneNumber("13812345678"), "138****5678"},
        {HidePhoneNumber("1381234567"), "1381234567"},
        {idToSexStr(0), "男"},
        {idToSexStr(2), "女"},
    });
    for (const auto *phone : {"13012345678", "18912345678"})
        EXPECT_TRUE(checkPhoneNumber(phone)) << phone;
    // The number with a line break at its end matters because a pattern ending in a dollar sign
    // would accept it.
    for (const auto *phone : {"", "12012345678", "19912345678", "1301234567", "13012345678\n", "a13012345678"})
        EXPECT_FALSE(checkPhoneNumber(phone)) << phone;
}

TEST_F(CommText, TrimmingReplacingAndDecoding) {
    // Trimming leaves the wide space U+3000 alone. Replacing does not search its own result, so a
    // can become aa without end trouble. Decoding runs once, so %253A stops at %3A, takes a lone
    // %E9 as the character with that code, and keeps incomplete escapes.
    expectTexts({
        {trim("\t a b\r\n\f"), "a b"},
        {trim(" \t "), ""},
        {trim("\u3000a"), "\u3000a"},
        {lTrim(" a "), "a "},
        {rTrim(" a "), " a"},
        {delChar("<p>a<p>b", "<p>"), "ab"},
        {delChar("a<br>b", "<br>", "\n"), "a\nb"},
        {StringReplaceAll("aba", "a", "aa"), "aabaa"},
        {UrlDecode("a%3A1%2c%u8BFE%E9"), "a:1,课é"},
        {UrlDecode("%253A %u12 %zz+%"), "%3A %u12 %zz+%"},
    });
}

TEST_F(CommText, KeywordsAreMarkedInTheOrderOfTheKeys) {
    // The text is split by the first key and then its pieces by the next, so repArr follows the
    // order of the keys and not of the text. Three marks leave four plain pieces, empty ones
    // included.
    const auto marking = checkStringHasKey("上课学习再上课了", {"学习", "上课"});
    EXPECT_THAT(marking.repArr, ElementsAre("学习", "上课", "上课"));
    EXPECT_THAT(marking.strArr, ElementsAre("", "", "再", "了"));
    // An empty key is skipped, as it would match everywhere.
    EXPECT_THAT(checkStringHasKey("a div b", {"", "div"}).strArr, ElementsAre("a ", " b"));
}

TEST_F(CommText, GradesBelongToStages) {
    EXPECT_THAT(findGradeIdsByIndex(2), ElementsAre(20, 21, 22));
    EXPECT_TRUE(findGradeIdsByIndex(4).isEmpty());
    // Grade 25 still belongs to the third stage. Grade 26 belongs to none, which gives index 0 and
    // dashes for a name.
    const std::tuple<int, int, QString> cases[] = {{14, 1, "小学"}, {20, 2, "初中"}, {25, 3, "高中"}, {26, 0, "--"}};
    for (const auto &[grade, index, name] : cases) {
        EXPECT_EQ(findIndexByGradeId(grade), index);
        EXPECT_EQ(phaseNameByGradeId(grade), name);
    }
}
