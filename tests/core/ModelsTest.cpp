/*
 * Feeds the data models with small records and tables and checks what their lookups return. The
 * models are sets of functions over shared data, so the order of calls within a test matters:
 * later data is merged with, replaces or clears what earlier calls left. Ids come as numbers or as
 * text and have to lead to the same entry.
 */
#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/base/GradeData.h"
#include "core/base/SubjectData.h"
#include "core/session/AddressTables.h"
#include "core/session/MyOrderedLessonData.h"
#include "platform/data/Json.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

Value json(const char *text) {
    return Json::parse(text).value();
}

} // namespace

TEST(AccountData, WritesIntoTheLoginRecordAndAnnouncesWhatScreensShow) {
    Owner listener;
    int changes = 0;
    AccountData::Dis.on(AccountData::DATA_CHANGE, &listener, [&] { ++changes; });
    // "12" is text and 34 a number, yet both are read as numbers, while sex and member_id go the
    // other way and are read as text.
    AccountData::Data = json(R"({"accountId":"12","studentId":34,"sex":1,"member_id":5678,"gradeId":20})");
    EXPECT_EQ(AccountData::accountID(), 12);
    EXPECT_EQ(AccountData::studentID(), 34);
    EXPECT_EQ(AccountData::Sex(), "1");
    EXPECT_EQ(AccountData::MemberId(), "5678");

    AccountData::setToken("token");
    AccountData::setPassword("password");
    // The token and the password are stored without an announcement.
    EXPECT_EQ(changes, 0);
    // The sex is "1" already, but setting it again still counts as one of the four changes.
    AccountData::setSex("1");
    AccountData::setRealName("李明");
    AccountData::setPhoneNumber("13812345678");
    AccountData::setHasSetSecurityCode(true);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(AccountData::Data["realName"], "李明");
    EXPECT_EQ(AccountData::Data["gradeId"], 20);

    AccountData::cearCache();
    // With no login record left, a setter neither stores nor announces anything.
    AccountData::setRealName("nobody");
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(AccountData::RealName(), "");
    EXPECT_EQ(AccountData::Token(), "");
    EXPECT_EQ(AccountData::accountID(), 0);
    EXPECT_FALSE(AccountData::hasSetSecurityCode());
}

TEST(GradeData, ConfigurationsMerge) {
    GradeData::SetData(
        json(R"([{"ID":"14","name":"一年级","subjects":[{"ID":9},{"ID":"2"}]},{"ID":20,"name":"七年级"}])"));
    // Replaces the name of grade 20 and leaves grade 14 with its subjects in place.
    GradeData::SetData(json(R"([{"ID":20,"name":"初一"}])"));
    EXPECT_EQ(GradeData::getNameById(14), "一年级");
    EXPECT_EQ(GradeData::getNameById(20), "初一");
    EXPECT_EQ(GradeData::getNameById(99), "--");
    EXPECT_THAT(GradeData::getSubjectIds(14), ElementsAre(9, 2));
    EXPECT_TRUE(GradeData::getSubjectIds(99).isEmpty());
}

TEST(SubjectData, ListsAGradesSubjectsByAscendingId) {
    using namespace SubjectData;
    SetData(json(R"([{"id":10,"name":"数学","gradeId":"14"},{"id":3,"name":"物理","gradeId":21}])"));
    SetData(json(R"([{"id":"9","name":"语文","gradeId":14}])"));
    // Ids are sorted as numbers: 9 comes before 10, although as text "10" would come first.
    EXPECT_THAT(getAllSubjectDataByGradeId(14), ElementsAre(Subject{9, "语文"}, Subject{10, "数学"}));
    // -1 and 0 both stand for no restriction, while the unknown id 4 gives the placeholder.
    for (const auto &[id, name] : std::map<int, QString>{{-1, "不限"}, {0, "不限"}, {3, "物理"}, {4, "--"}})
        EXPECT_EQ(getNameByIdWithAll(id), name);
}

TEST(MyOrderedLessonData, BookingsCarryTheirNewMarks) {
    using namespace MyOrderedLessonData;
    AddLesson(1);
    // Replaces the bookings but not the marks: lesson 1 is no longer booked, yet its mark stays.
    // Lessons 4 and 5 then add a booking and a mark each, and cancelling 4 removes both, which
    // leaves bookings 2, 3, 5 and marks 1, 5.
    SetData(json(R"([{"lessonId":"2"},{"lessonId":3}])"));
    AddLesson(4);
    AddLesson(5);
    CancelLesson(4);
    CancelLesson(1); // no longer booked, so its mark is left alone
    EXPECT_THAT(getOrderedLessonIds(), ElementsAre(2, 3, 5));
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), ElementsAre(1, 5));
    cearCache();
    EXPECT_FALSE(isOrdered(5));
}

TEST(AddressTables, TheShippedTablesNamePlacesAndAreClearedOneByOne) {
    AddressTables::load();
    EXPECT_EQ(ProvinceData::getNameById("110000"), "北京");
    EXPECT_EQ(CityData::getNameById("110100"), "北京市");
    EXPECT_EQ(DistrictData::getNameById("110101"), "东城区");

    CityData::cearCache();
    // Only the cities are gone; the other two tables still answer below.
    EXPECT_EQ(CityData::getNameById("110100"), "--");
    EXPECT_EQ(ProvinceData::getNameById("990000"), "海外");
    EXPECT_EQ(DistrictData::getNameById("110101"), "东城区");
}

TEST(AddressTables, LinesOfAnotherShapeAreSkipped) {
    // A line needs two quoted fields without a comma inside and has to end in \r\n. Code 2 has a
    // comma in its name, 3 and 4 run together over a bare \n, and 5 has no name. The second line
    // for code 1 replaces the first.
    ProvinceData::setData(
        "\"1\",\"旧\"\r\n\"2\",\"有,逗号\"\r\n\"3\",\"甲\"\n\"4\",\"乙\"\r\n\"5\"\r\n\"1\",\"新\"\r\n");
    EXPECT_EQ(ProvinceData::getNameById("1"), "新");
    for (const auto *code : {"2", "3", "4", "5"})
        EXPECT_EQ(ProvinceData::getNameById(code), "--");
}
