/*
 * Keeps the chat of one lesson and one account in memory. Both ways in, AddData for frames from
 * the socket and AddDataSelf for the student's own messages, end in append, which numbers the
 * record, logs it and then tells the listeners. Init must come before the first message of a
 * lesson, since it sets the ids that name the log and that late upload replies are checked
 * against.
 */
#include "classroom/chat/IMMessageData.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/base/HeadData.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"

namespace IMMessageData {

EventDispatcher Dis;

namespace {

// The positions of a frame's list.
enum Position { kAccountId = 1, kType = 3, kContents, kRealName, kAccount, kRole, kSex };

int LessonId = 0;
int AccountId = 0;
Value::Items Data;
// Each record is turned into JSON once, when it arrives, so a long chat stays cheap and no picture gets into the log.
QString loggedRecords;

// The third record of lesson 7 gets index 3, and "7.txt" is written again as a whole, as a JSON
// list of three.
void append(ChatRecord::Type type, const QString &contents, const ChatRecord::Sender &sender) {
    const ChatRecord record(type, contents, sender, int(Data.size()) + 1);
    loggedRecords += (Data.empty() ? "" : ",") + Json::text(record.value());
    Data.push_back(record.value());
    ClientDataManager::saveData(QString("%1.txt").arg(LessonId), '[' + loggedRecords + ']');
    // Comes last, because listeners fetch the new record through GetNewData.
    Dis.dispatch(DATA_CHANGE);
}

// Gives nothing when the bytes do not decode or "msgContent" is not a byte array. An empty byte
// array is still a text, and is appended as an empty message.
std::optional<QString> textOf(const QByteArray &chatObject) {
    const auto content = Amf3::decode(chatObject).value_or(Value())["msgContent"];
    if (content.type() != Value::Type::Bytes)
        return std::nullopt;
    return QString::fromUtf8(content.toBytes());
}

} // namespace

void Init(int lessonId) {
    if (belongsTo(lessonId, AccountData::accountID()))
        return;
    LessonId = lessonId;
    AccountId = AccountData::accountID();
    Data.clear();
    loggedRecords.clear();
}

bool belongsTo(int lessonId, int accountId) {
    return LessonId == lessonId && AccountId == accountId;
}

void AddData(const Value &payload) {
    const ChatRecord::Sender sender{.accountID = payload[kAccountId],
                                    .realName = payload[kRealName].toText(),
                                    .account = payload[kAccount].toText(),
                                    .role = payload[kRole],
                                    .sex = payload[kSex]};
    // The cast accepts any number; one that is neither Picture nor Text falls through both
    // branches and is dropped.
    const auto type = ChatRecord::Type(payload[kType].toInt());
    if (type == ChatRecord::Type::Picture) {
        append(type, payload[kContents].toText(), sender);
    } else if (type == ChatRecord::Type::Text) {
        if (const auto text = textOf(payload[kContents].toBytes()))
            append(type, *text, sender);
    }
}

void AddDataSelf(ChatRecord::Type type, const QString &contents) {
    append(type, contents,
           {.accountID = AccountData::Account(),
            .realName = AccountData::RealName(),
            .account = AccountData::Account(),
            .role = HeadData::kStudentRole,
            .sex = AccountData::Sex()});
}

// Index 1 is Data[0]. The upper bound also catches a picture that arrives after Init has emptied
// the chat. No DATA_CHANGE is raised, so the caller has to redraw.
void AddBitmapdata(const QImage &picture, int index) {
    if (index >= 1 && index <= std::ssize(Data))
        ChatRecord(Data[size_t(index - 1)]).setPicture(picture);
}

const Value::Items &GetData() {
    return Data;
}

std::optional<ChatRecord> GetNewData() {
    return Data.empty() ? std::nullopt : std::optional(ChatRecord(Data.back()));
}

} // namespace IMMessageData
