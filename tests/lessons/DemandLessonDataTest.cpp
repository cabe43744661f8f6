/*
 * Runs one collection update over a list of three blocks held in static data, then a second one
 * after the list has been emptied.
 */
#include "lessons/DemandLessonData.h"

#include "platform/data/Json.h"
#include "support/AppTest.h"

namespace {

TEST(DemandLessonData, TheFirstOpenedItemOfTheLessonInEachBlockLearnsItsCollection) {
    DemandLessonData::dataList = Json::parse(R"([
        {"list": [{"lessonId": 7, "model": {"lessonInfo": {"collction": 0}}},
                  {"lessonId": "7", "model": {"lessonInfo": {"collction": 0}}},
                  {"lessonId": 8, "model": {"lessonInfo": {"collction": 0}}}]},
        {"list": [{"lessonId": "7"}, {"lessonId": 7, "model": {"lessonInfo": {"collction": 0}}}]},
        {}])")
                                     ->items();
    // Ids match as numbers or as text. In the second block the unopened "7" is the first match and
    // ends the search there, so the opened 7 behind it keeps its 0.
    DemandLessonData::updateLessonCollection(7, 1);

    const auto collection = [](int block, int item) {
        return DemandLessonData::dataList[size_t(block)]["list"][item]["model"]["lessonInfo"]["collction"].toInt();
    };
    EXPECT_EQ(collection(0, 0), 1);
    EXPECT_EQ(collection(0, 1), 0) << "one item of a block at most";
    EXPECT_EQ(collection(0, 2), 0);
    EXPECT_FALSE(DemandLessonData::dataList[1]["list"][0].has("model")) << "an item never opened stays as it is";
    EXPECT_EQ(collection(1, 1), 0);

    // The list is static and would outlive this test, so it is emptied here; an update over an
    // empty list must add nothing.
    DemandLessonData::cearCache();
    DemandLessonData::updateLessonCollection(7, 0);
    EXPECT_TRUE(DemandLessonData::dataList.empty());
}

} // namespace
