// A teacher, as the lists and the teacher's own page get one from the service. Copies share one record, so a mark set
// on a row outlasts the row.
#pragma once

#include "platform/data/Value.h"

class TeacherRecord {
public:
    explicit TeacherRecord(Value record = {}) : _record(std::move(record)) {}

    [[nodiscard]] const Value &value() const { return _record; }

    [[nodiscard]] int accountId() const { return _record["accountId"].toInt(); }
    [[nodiscard]] QString account() const { return _record["account"].toText(); }
    [[nodiscard]] QString realName() const { return _record["realName"].toText(); }
    [[nodiscard]] int sex() const { return _record["sex"].toInt(); } // 0 is male
    [[nodiscard]] int phaseId() const { return _record["phaseId"].toInt(); }
    [[nodiscard]] int subjectId() const { return _record["subjectId"].toInt(); }
    [[nodiscard]] QString yearsOfTeaching() const { return _record["yearsOfTeaching"].toText(); }
    [[nodiscard]] int rateStars() const { return _record["rateStars"].toInt(); }
    [[nodiscard]] int fanNumber() const { return _record["fanNumber"].toInt(); }

    // Only in the reply for the teacher's page.
    [[nodiscard]] int attentCount() const { return _record["attentCount"].toInt(); }
    [[nodiscard]] QString schoolName() const { return _record["schoolName"].toText(); }
    [[nodiscard]] QStringList styleTags() const;
    [[nodiscard]] Value::Items liveLessons() const { return _record["liveLessons"].items(); }
    [[nodiscard]] Value::Items demandLessons() const { return _record["demandLessons"].items(); }

    // Texts to show.

    // The real name, or a stand-in for it, as the lists show it.
    [[nodiscard]] QString shownName() const;
    // "12年教龄", and only "年教龄" when the years are not known.
    [[nodiscard]] QString yearsText() const;
    // Empty for an id that names no stage.
    [[nodiscard]] QString stageName() const;
    // Stage, subject, province and school.
    [[nodiscard]] QString stageLine() const;
    [[nodiscard]] QString cityName() const;
    [[nodiscard]] QString registrationDate() const;
    [[nodiscard]] QString introduction() const;

    // The app's own marks.

    [[nodiscard]] bool isRead() const { return _record["read"] == 1; }
    void setRead() const { _record.set("read", 1); }
    // Followed, and not opened from the list of followed teachers since.
    [[nodiscard]] bool isNew() const { return _record["newSign"] == 1; }
    void setNew(bool isNew) const { _record.set("newSign", int(isNew)); }

private:
    Value _record;
};
