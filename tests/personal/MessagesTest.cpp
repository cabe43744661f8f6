/*
 * Follows messages from the store to the row. The first tests call the store and the summary
 * directly, without a page. The others put one message into a list, drive it with taps and drags
 * at design positions, and then read the result from the page or from the record itself. The
 * record in the test is the one the row writes to, so a tap can be checked through it.
 */
#include "core/base/Comm.h"
#include "personal/MessageRecord.h"
#include "personal/MyMessageData.h"
#include "personal/MyMessageList.h"
#include "platform/data/Json.h"
#include "support/AppTest.h"
#include "widgets/RecycledList.h"

#include <gmock/gmock.h>

TEST(Messages, TheStoreKeepsEachIdOnceAndTheNewestFirst) {
    MyMessageData::setData(
        *Json::parse(QString(R"([{"id": 1, "title": "replaced", "sendTimeL": 99}, {"id": 5, "title": "undated"},
        {"id": 3, "title": "b", "sendTimeL": "9"}, null, {"id": 2, "title": "c", "sendTimeL": 9},
        {"id": "1", "title": "a", "sendTimeL": 10}])")));
    QStringList titles;
    for (const auto &record : *MyMessageData::getListData())
        titles.append(record["title"].toText());
    EXPECT_THAT(titles, testing::ElementsAre("a", "b", "c", "undated"));
}

TEST(Messages, ASummaryIsOneLineOfWholeCharacters) {
    EXPECT_EQ(MyMessageList::summaryOf(""), "");
    EXPECT_EQ(MyMessageList::summaryOf("充值到账"), "充值到账");
    EXPECT_EQ(MyMessageList::summaryOf("第一行\n第二行"), "第一行");
    EXPECT_EQ(MyMessageList::summaryOf(QString("课").repeated(5000)), QString("课").repeated(19)); // 909 units at F2
    // An emoji takes two units, and the leading "a" shifts the pairs to odd positions, so a cut
    // that counted units could leave half of one at the end.
    const auto faces = MyMessageList::summaryOf("a" + QString("😀").repeated(300));
    EXPECT_TRUE(faces.endsWith("😀"));
    EXPECT_LT(faces.size(), 100);
}

class MessageRow : public AppTest {};

TEST_F(MessageRow, ItsPartsGoAShorterWayThanTheDeleteAreaThatTheEditModePutsAwayAtOnce) {
    const auto list = place<RecycledList>({}, ListOptions{.size = {1080, 1920},
                                                          .makeRow = make<MyMessageList>,
                                                          .heightOf = MyMessageList::heightOf,
                                                          .scrollsPerPress = true});
    const auto message = Value::record({{"id", 1}, {"title", "充值到账"}, {"sendTimeL", 1'700'000'000}});
    list->setRecords({message});
    const auto date = Comm::timeToStr(MessageRecord(message).sendTime(), Comm::TimeForm::ShortDate);
    const QPointF closed = app.positionOf(date);
    // A quick pull of 300 to the left opens the row.
    app.drag({900, closed.y()}, {600, closed.y()}, 150ms);
    app.settle();
    // The parts stop after 220, while the delete area is 240 wide, from 840 to 1080, with its
    // middle at 960.
    EXPECT_NEAR(app.positionOf(date).x() - closed.x(), -220, 2);
    EXPECT_NEAR(app.positionOf("删除").x(), 840 + 120, 2);

    list->setEditing(true); // puts it away without sliding
    EXPECT_FALSE(app.shows("删除"));
    // There is no settle after setEditing, so a row still sliding back would fail here.
    EXPECT_EQ(app.positionOf(date), closed);
}

TEST_F(MessageRow, InTheEditModeATapOnTheRowOnlyMarksItReadAndTheBoxTicksIt) {
    const auto list = place<RecycledList>(
        {}, ListOptions{.size = {1080, 1920}, .makeRow = make<MyMessageList>, .heightOf = MyMessageList::heightOf});
    const auto message = Value::record({{"id", 1}, {"title", "充值到账"}, {"content", "您的金币已到账"}});
    list->setRecords({message});
    list->setEditing(true);
    const qreal y = app.positionOf("充值到账").y();
    app.tapAt({400, y});
    // The tap has set this on the test's own record; no selection and no unfolding go with it.
    EXPECT_EQ(message["read"].toInt(), 1);
    EXPECT_FALSE(list->isSelected(message));
    EXPECT_FALSE(MessageRecord(message).isExpanded());
    // The tick box is near the right edge and lower than the title, hence the 55.
    app.tapAt({1030, y + 55});
    EXPECT_TRUE(list->isSelected(message));
}

TEST_F(MessageRow, OnlyTheArrowsSquareFoldsAnOpenMessage) {
    const auto list = place<RecycledList>(
        {}, ListOptions{.size = {1080, 1920}, .makeRow = make<MyMessageList>, .heightOf = MyMessageList::heightOf});
    const auto message =
        Value::record({{"id", 1}, {"title", "充值到账"}, {"content", QString("您的金币已到账。").repeated(12)}});
    list->setRecords({message});
    app.tapAt({400, 120});
    ASSERT_TRUE(MessageRecord(message).isExpanded());
    // Above, below and left of the arrow's square. It is 125 wide with its middle at 1017.5, so it
    // begins at 955: 1030 is within its width but 30 and 215 miss it in height, and 930 misses it
    // sideways.
    for (const QPointF beside : {QPointF(1030, 30), QPointF(1030, 215), QPointF(930, 120)})
        app.tapAt(beside);
    EXPECT_TRUE(MessageRecord(message).isExpanded());
    app.tapAt({1080 - 125 / 2.0, 120});
    EXPECT_FALSE(MessageRecord(message).isExpanded());
}

// A long title ends with "…" before it reaches the date.
TEST_F(MessageRow, ALongTitleStopsShortOfTheDate) {
    const auto list = place<RecycledList>(
        {}, ListOptions{.size = {1080, 1920}, .makeRow = make<MyMessageList>, .heightOf = MyMessageList::heightOf});
    const auto message = Value::record({{"id", 1}, {"title", QString("调课").repeated(30)}, {"sendTimeL", 1e12}});
    list->setRecords({message});
    // Where the title is cut is not known beforehand, so it is found by its beginning; the single
    // hit makes front() valid below.
    const auto shown = app.texts().filter("调课调课");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().endsWith(QChar(0x2026))) << shown.front().toStdString();
    // Left-aligned at 44, so its middle stands half of 620 further at most.
    EXPECT_LE(app.positionOf(shown.front()).x(), 44 + 620 / 2 + 1);
}
