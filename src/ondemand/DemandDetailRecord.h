// An on-demand lesson as its detail screen reads it: at first the opener's item, then the service's full record.
#pragma once

#include "core/net/HttpManager.h"
#include "lessons/DemandRecord.h"

class DemandDetailRecord : public DemandRecord {
public:
    using DemandRecord::DemandRecord;

    [[nodiscard]] bool isBought() const { return value()["bought"].toInt() == 1; }
    [[nodiscard]] bool needsPaying() const { return !isFree() && !isBought(); }
    void setBought() const { value().set("bought", 1); }
    void countPlay() const { value().set("saleSum", playCount() + 1); }
    // Tells the service of a play by the account, which is a guest's own id for a guest. The caller adds its callbacks.
    [[nodiscard]] HttpManager::Request countRequest(int accountId) const;

    [[nodiscard]] bool isCollected() const { return value()["collction"].toInt() != 0; }
    // Whether the record says anything about that.
    [[nodiscard]] bool tellsCollected() const { return !value()["collction"].isNil(); }
    void setCollected(bool collected) const { value().set("collction", int(collected)); }

    [[nodiscard]] int gradeId() const { return value()["gradeId"].toInt(); }
    [[nodiscard]] int minutes() const { return value()["lessonMinutes"].toInt(); }
    [[nodiscard]] QString introduction() const { return value()["courseIntroduction"].toText(); }
    // "2015年03月05日"; empty when the record has no date.
    [[nodiscard]] QString publicTime() const;
    // A JSON list of question ids.
    [[nodiscard]] QString explainedQuestions() const { return value()["explainedQuestions"].toText(); }

    [[nodiscard]] QString teacherAccount() const { return firstText("teacherAccount", "account"); }
    [[nodiscard]] QString memberId() const { return value()["memberId"].toText(); }
    [[nodiscard]] int teacherSex() const { return value()["sex"].toInt(); }
    [[nodiscard]] QString yearsOfTeaching() const { return value()["yearsOfTeaching"].toText(); }
    [[nodiscard]] int teacherStars() const { return value()["rateStars"].toInt(); }
    [[nodiscard]] QString schoolName() const { return value()["schoolName"].toText(); }

private:
    [[nodiscard]] QString firstText(const QString &key, const QString &otherKey) const;
};
