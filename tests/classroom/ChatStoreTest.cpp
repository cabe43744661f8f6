/*
 * Feeds received frames and the user's own messages into the chat store and checks what it keeps,
 * announces and writes to a log named after the lesson. The store is global: Init chooses the
 * lesson, and the account in AccountData helps to decide whether earlier messages stay, so it has
 * to be set before Init. Picture paths are checked on their own at the end.
 */
#include "classroom/chat/ChatService.h"
#include "classroom/chat/IMMessageData.h"
#include "core/base/AccountData.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/device/Storage.h"

#include <gmock/gmock.h>

using namespace IMMessageData;

namespace {

// The fields go by position. The log shows 59001 as accountID, the type in fourth place and the
// contents in fifth, followed by realName and account.
Value frame(int type, const Value &contents) {
    return Value::list({1002, 59001, 1, type, contents, "张子涵", "zihan", 1, 1});
}

// The text is wrapped twice: msgContent has to be bytes itself, inside a record that is encoded as
// AMF3.
Value encoded(const Value &content) {
    return Value::bytes(Amf3::encode(Value::record({{"msgContent", content}})));
}

void logInAs(int accountId) {
    AccountData::Data = Value::record();
    AccountData::setAccountID(accountId);
}

} // namespace

TEST(ChatStore, LogHoldsEveryReadableMessageAndNoPicture) {
    Init(7);
    int changes = 0;
    Owner listener;
    Dis.on(DATA_CHANGE, &listener, [&] { ++changes; });
    for (const auto &unreadable :
         {frame(8, "x"), frame(2, "text"), frame(2, Value::bytes("\x0A")), frame(2, encoded("no bytes")), Value()})
        AddData(unreadable);
    EXPECT_FALSE(GetNewData());
    EXPECT_FALSE(Storage::exists("7.txt"));

    AddData(frame(3, "a/1.jpg"));
    // The picture message has index 1. Indexes 0 and 2 belong to no message and must do no harm.
    for (const int index : {0, 1, 2})
        AddBitmapdata(QImage(2, 2, QImage::Format_RGB32), index);
    EXPECT_FALSE(GetNewData()->picture().isNull());
    AddData(frame(2, encoded(Value::bytes("你好"))));

    // Two readable frames make two changes in all, with five refused frames and three calls for
    // pictures in between.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(
        Storage::read("7.txt"),
        R"([{"contents":"a/1.jpg","accountID":59001,"type":3,"realName":"张子涵","index":1,"account":"zihan",)"
        R"("account_role":1,"sex":1},{"contents":"你好","accountID":59001,"type":2,"realName":"张子涵","index":2,)"
        R"("account":"zihan","account_role":1,"sex":1}])");
}

TEST(ChatStore, BeginsAnewOnlyForAnotherLessonOrAccount) {
    const struct {
        int accountId;
        int lessonId;
        // Returning to lesson 7 as account 1 goes on to message 2, while account 2 starts again at
        // 1 although lesson 8 stays the same.
        int messages;
    } entries[] = {{1, 7, 1}, {1, 7, 2}, {1, 8, 1}, {1, 8, 2}, {2, 8, 1}};
    for (const auto &[accountId, lessonId, messages] : entries) {
        logInAs(accountId);
        Init(lessonId);
        AddDataSelf(ChatRecord::Type::Text, "好");
        EXPECT_EQ(GetNewData()->index(), messages);
        EXPECT_EQ(Json::parse(*Storage::read(QString("%1.txt").arg(lessonId)))->size(), messages);
    }
}

TEST(ChatStore, GoesOnWhenTheLogCannotBeWritten) {
    Init(7);
    // A folder with the name of the log makes the writing fail, yet the message must stay in
    // memory.
    Storage::makeFolder("7.txt");
    AddDataSelf(ChatRecord::Type::Text, "好");
    EXPECT_EQ(GetData().size(), 1);
}

TEST(ChatPicturePath, MustStayBelowItsFolder) {
    for (const auto *path : {"im/1.jpg", "im/图 1.png", "im/a%20b.jpg", "a..b.jpg"})
        EXPECT_TRUE(ChatService::isPlainPath(path)) << path;
    // Escapes count as what they stand for, even when nested: %252e becomes %2e and then a dot.
    // Two dots inside a name, as in a..b.jpg, are harmless.
    for (const auto *path : {"", "../a", "a/../b", "a/..;/b", "a/%2e%2E/b", "a/%252e%252e/b", "a?x=1", "a%3Fx", "a#b",
                             "a\\b", "a%5Cb", "http://evil/a.jpg", "a\nb", "a%00", "a%zz"})
        EXPECT_FALSE(ChatService::isPlainPath(path)) << path;
}
