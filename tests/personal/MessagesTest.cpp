#include "personal/MyMessageData.h"
#include "personal/MyMessageList.h"
#include "platform/data/Json.h"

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
    EXPECT_EQ(MyMessageList::summaryOf(QString("课").repeated(5000)), QString("课").repeated(19)); // 911 units at F2
    const auto faces = MyMessageList::summaryOf("a" + QString("😀").repeated(300));
    EXPECT_TRUE(faces.endsWith("😀"));
    EXPECT_LT(faces.size(), 100);
}
