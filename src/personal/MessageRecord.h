// A message from the school to the student. Copies share one record, which also keeps what its row has worked out.
#pragma once

#include "platform/data/Value.h"

class MessageRecord {
public:
    explicit MessageRecord(Value record) : _record(std::move(record)) {}

    // A number or a text, as it came.
    [[nodiscard]] Value id() const { return _record["id"]; }
    [[nodiscard]] QString title() const { return _record["title"].toText(); }
    [[nodiscard]] QString content() const { return _record["content"].toText(); }
    // In epoch milliseconds; NaN when the record names no time.
    [[nodiscard]] double sendTime() const { return _record["sendTimeL"].toNumber() * 1000; }

    [[nodiscard]] bool isNew() const { return _record["isNew"].toBool(); }
    void removeNewSign() const { _record.set("isNew", 0); }
    void setRead() const { _record.set("read", 1); }

    // The beginning of the content that fits one line; empty until a row has measured it.
    [[nodiscard]] QString shortContents() const { return _record["shortContents"].toText(); }
    void setShortContents(const QString &summary) const { _record.set("shortContents", summary); }

    // The height of its row while that shows the whole content, else 0.
    [[nodiscard]] int openHeight() const { return _record["openH"].toInt(); }
    [[nodiscard]] bool isExpanded() const { return openHeight() > 0; }
    void expandTo(int height) const { _record.set("openH", height); }
    void collapse() const { _record.remove("openH"); }

private:
    Value _record;
};
