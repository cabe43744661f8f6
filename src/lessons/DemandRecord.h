// An on-demand lesson, as the lists send it and hand it to the on-demand detail. Copies share one record, so a play
// that the detail counts shows in the list that opened it.
#pragma once

#include "platform/data/Value.h"

class DemandRecord {
public:
    explicit DemandRecord(Value record) : _record(std::move(record)) {}

    // The shared record itself: the parameter of the detail.
    [[nodiscard]] const Value &value() const { return _record; }

    [[nodiscard]] int lessonId() const { return _record["lessonId"].toInt(); }
    [[nodiscard]] QString name() const { return _record["lessonName"].toText(); }
    [[nodiscard]] int subjectId() const { return _record["subjectId"].toInt(); }
    [[nodiscard]] int playCount() const { return _record["saleSum"].toInt(); }

    // A price that is missing reads as 0.
    [[nodiscard]] double price() const;
    [[nodiscard]] bool isFree() const { return price() <= 0; }
    // "免费" for a price of 0, or the price rounded to two decimals: "￥12.50".
    [[nodiscard]] QString priceText() const;

    [[nodiscard]] QString teacherName() const { return _record["teacherName"].toText(); }
    [[nodiscard]] QString teacherMemberId() const { return _record["member_id"].toText(); }
    // The member number and the name with the row's gap between them; nothing stands for a field that is missing.
    [[nodiscard]] QString teacherLine(const QString &gap) const {
        return (teacherMemberId() + gap + teacherName()).trimmed();
    }

    // Whether the student has opened the lesson from a list.
    [[nodiscard]] bool isRead() const { return _record["read"].toInt() == 1; }
    void setRead(bool read = true) const { _record.set("read", int(read)); }
    // Whether the tab bar stays hidden when the detail closes.
    [[nodiscard]] bool hideNav() const { return _record["hideNav"].toBool(); }
    void setHideNav(bool hidden = true) const { _record.set("hideNav", hidden); }

private:
    Value _record;
};
