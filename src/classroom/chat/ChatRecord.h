// One message of a class's chat, as the store keeps it. Copies share one record.
#pragma once

#include "platform/data/Value.h"

#include <QImage>

class ChatRecord {
public:
    // The numbers are those of the link and of the log.
    enum class Type { Text = 2, Picture };

    struct Sender {
        Value accountID;
        QString realName;
        QString account;
        Value role;
        Value sex;
    };

    explicit ChatRecord(Value record) : _record(std::move(record)) {}
    ChatRecord(Type type, const QString &contents, const Sender &sender, int index)
        : _record(Value::record({{"contents", contents},
                                 {"accountID", sender.accountID},
                                 {"type", int(type)},
                                 {"realName", sender.realName},
                                 {"index", index},
                                 {"account", sender.account},
                                 {"account_role", sender.role},
                                 {"sex", sender.sex}})) {}

    [[nodiscard]] const Value &value() const { return _record; }

    [[nodiscard]] bool isPicture() const { return _record["type"] == int(Type::Picture); }
    // The text, or the picture's path in the chat-picture folder.
    [[nodiscard]] QString contents() const { return _record["contents"].toText(); }
    // The position in the chat, from 1.
    [[nodiscard]] int index() const { return _record["index"].toInt(); }

    [[nodiscard]] QString realName() const { return _record["realName"].toText(); }
    [[nodiscard]] QString account() const { return _record["account"].toText(); }
    // 0 is male.
    [[nodiscard]] int sex() const { return _record["sex"].toInt(); }

    // Null until the picture has been downloaded.
    [[nodiscard]] QImage picture() const { return _record["bitmapdata"].as<QImage>(); }
    void setPicture(const QImage &picture) const { _record.set("bitmapdata", Value::object(picture)); }
    // 0 until the history has measured the record.
    [[nodiscard]] qreal rowHeight() const { return _record["rowHeight"].toInt(); }
    void setRowHeight(qreal height) const { _record.set("rowHeight", height); }

private:
    Value _record;
};
