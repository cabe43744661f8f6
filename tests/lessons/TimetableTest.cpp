/*
 * Checks the timetable from the raw list to the texts of a lesson. Small JSON lists go through
 * sorting and filtering, and the order of the remaining ids is compared as one string. Single
 * records then go through the status, seat, teacher and price texts. Numbers arrive both as
 * numbers and as text throughout, and both must be read alike.
 */
#include "lessons/Timetable.h"

#include "lessons/DemandRecord.h"
#include "platform/data/Json.h"
#include "support/AppTest.h"

namespace {

QString idsOf(const Value::Items &lessons) {
    QStringList ids;
    for (const auto &lesson : lessons)
        ids << lesson["lessonId"].toText();
    return ids.join(' ');
}

TEST(Timetable, IsSortedByStartAndReversesEqualStarts) {
    // The null and the 7 are no records and drop out. Lesson 5 has no start and comes before 100,
    // "150" sorts as a number, and of the two lessons at 200 the later one in the list comes
    // first.
    const auto list = *Json::parse(R"([{"lessonId":1,"startTime":200}, {"lessonId":2,"startTime":100}, null, 7,
                                       {"lessonId":3,"startTime":200}, {"lessonId":4,"startTime":"150"}, {"lessonId":5}])");
    EXPECT_EQ(idsOf(Timetable::sorted(list)), "5 2 4 3 1");
}

TEST(Timetable, FiltersByStageGradeSubjectAndText) {
    const auto lessons = Json::parse(R"([
        {"lessonId":1, "lessonGradeId":14, "lessonSubjectId":1, "examName":"ABC Song", "teacherName":"王晓燕", "member_id":"T100"},
        {"lessonId":2, "lessonGradeId":"20", "lessonSubjectId":"2", "examName":"勾股定理", "teacherName":"李文博"},
        {"lessonId":3, "lessonGradeId":21, "lessonSubjectId":1},
        {"lessonId":4, "lessonGradeId":27, "lessonSubjectId":2},
        {"lessonId":5, "lessonGradeId":99, "examName":"勾股定理"}])")
                             ->items();
    // Fields left out of a filter do not restrict, and those given must hold together: stage 1
    // with grade 20 finds nothing. Lesson 5 has grade 99 and stays out even of the empty filter
    // and of the search for "股定", which its name contains.
    const std::pair<Timetable::Filter, const char *> cases[] = {
        {{}, "1 2 3 4"},
        {{.stage = 2}, "2 3"},
        {{.stage = 3}, ""},
        {{.grade = 27}, "4"},
        {{.stage = 2, .subject = 2}, "2"},
        {{.stage = 1, .grade = 20}, ""},
        {{.search = "股定"}, "2"},
        {{.search = "文博"}, "2"},
        {{.search = "王老师"}, "1"},
        {{.search = "T10"}, "1"},
        {{.search = "ABC"}, "1"},
        {{.search = "abc"}, ""},
    };
    for (int row = 0; const auto &[filter, ids] : cases)
        EXPECT_EQ(idsOf(Timetable::filtered(lessons, filter)), ids) << "case " << row++;
}

using LessonTexts = AppTest;

TEST_F(LessonTexts, StatusIsTheStateOrElseThePrice) {
    // A lesson that has started shows its state whatever its booking or price, then a booking
    // counts, then the price. The flag is true for price texts alone. Here 9.999 is cut to 9.99,
    // while priceText below rounds it to 10.00.
    const struct {
        double startsIn = 0;
        bool booked = false;
        Value price;
        Timetable::Status status;
    } cases[] = {
        {1, false, 0, {"免费", true}},       {1, false, {}, {"免费", true}}, {1, false, "12.5", {"￥12.50", true}},
        {1, false, 9.999, {"￥9.99", true}}, {1, true, 30, {"已预约"}},      {0, false, 30, {"上课中"}},
        {-1, true, 0, {"上课中"}},
    };
    for (const auto &[startsIn, booked, price, status] : cases) {
        // The start lies at most 1 from the clock, so the cases hold only while the clock stands
        // still until statusOf has read it.
        const LessonRecord lesson(
            Value::record({{"startTime", Clock::wallMs() + startsIn}, {"hasOrderd", booked}, {"price", price}}));
        EXPECT_EQ(Timetable::statusOf(lesson), status) << status.text.toStdString();
    }
}

TEST_F(LessonTexts, ReadNumbersSentAsTextAndFillInWhatIsMissing) {
    const LessonRecord lesson(Value::record({{"classSize", "30"}, {"appointSize", "12"}}));
    // The seats left come first: 30 - 12 = 18.
    EXPECT_EQ(lesson.seatText(), "18/30");
    EXPECT_EQ(lesson.teacherLabel(), "新老师");

    const auto priceText = [](Value price) { return DemandRecord(Value::record({{"price", price}})).priceText(); };
    EXPECT_EQ(priceText(""), "免费");
    EXPECT_EQ(priceText("0"), "免费");
    EXPECT_EQ(priceText(9.999), "￥10.00");
}

} // namespace
