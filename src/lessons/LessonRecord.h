// A live lesson, as the timetable sends it and as every list hands it to the lesson detail. Copies share one record,
// so what the detail writes shows in the list that opened it. Times are epoch milliseconds.
#pragma once

#include "platform/data/Value.h"
#include "platform/display/TextField.h"

class LessonRecord {
public:
    // How the detail presents its booking button: for the timetable, for a booked lesson, for a past one.
    static constexpr auto SHOW_APPOINTFRIST = "SHOW_APPOINTFRIST";
    static constexpr auto SHOW_APPOINTLIST = "SHOW_APPOINTLIST";
    static constexpr auto SHOW_REVIEW = "SHOW_REVIEW";

    // What the opener of the detail tells it.
    struct Opening {
        QString showType = SHOW_APPOINTFRIST;
        Callback<> update;    // runs when the student has booked or goes back
        bool hideNva = false; // the tab bar stays hidden when the detail closes
    };

    explicit LessonRecord(Value record) : _record(std::move(record)) {}

    // The shared record itself: the parameter of the screens that show the lesson.
    [[nodiscard]] const Value &value() const { return _record; }

    // The lesson.

    [[nodiscard]] int lessonId() const { return _record["lessonId"].toInt(); }
    // The id as the paper requests send it.
    [[nodiscard]] int id() const { return _record["id"].toInt(); }
    [[nodiscard]] QString examId() const { return _record["examId"].toText(); }
    [[nodiscard]] QString name() const { return _record["examName"].toText(); }
    [[nodiscard]] QString introduction() const { return _record["courseIntroduction"].toText(); }
    [[nodiscard]] int gradeId() const { return _record["lessonGradeId"].toInt(); }
    [[nodiscard]] int subjectId() const { return _record["lessonSubjectId"].toInt(); }
    [[nodiscard]] int stars() const { return _record["rateStars"].toInt(); }
    // Of a past lesson: the student's score as the service wrote it, and the JSON list of the explained questions' ids.
    [[nodiscard]] QString score() const { return _record["score"] ? _record["score"].toText() : "0"; }
    [[nodiscard]] QString explainedQuestions() const { return _record["explainedQuestions"].toText(); }

    // A time that is missing reads as 0.
    [[nodiscard]] double startTime() const { return number("startTime"); }
    [[nodiscard]] double endTime() const { return number("endTime"); }
    [[nodiscard]] double publishTime() const { return number("operationTime"); }
    // By the device's clock.
    [[nodiscard]] bool hasStarted() const;
    [[nodiscard]] bool hasEnded() const;

    [[nodiscard]] double price() const { return number("price"); }
    [[nodiscard]] bool isFree() const { return price() <= 0; }
    // Whether the record writes out a price, be it "0.00".
    [[nodiscard]] bool namesPrice() const { return _record["price"] && _record["price"].toText() != "0"; }

    [[nodiscard]] int seats() const { return _record["classSize"].toInt(); }
    [[nodiscard]] int seatsLeft() const { return _record["appointSize"].toInt(); }
    [[nodiscard]] bool isFull() const { return seatsLeft() <= 0; }
    // The seats taken, of all: "18/30".
    [[nodiscard]] QString seatText() const;

    // The teacher.

    [[nodiscard]] QString teacherAccount() const { return _record["account"].toText(); }
    [[nodiscard]] QString teacherName() const { return _record["teacherName"].toText(); }
    // The name, or the text for a new teacher who has none yet: where the name is empty, or only where it is missing.
    enum class NoName { Empty, Missing };
    [[nodiscard]] QString teacherLabel(NoName noName = NoName::Empty) const;
    [[nodiscard]] QString teacherMemberId() const { return _record["member_id"].toText(); }
    // 0 is male.
    [[nodiscard]] int teacherSex() const { return _record["sex"].toInt(); }
    // An index into `AppConfig::PHASE_NAME_ARR`.
    [[nodiscard]] int teacherPhase() const { return _record["phaseId"].toInt(); }
    [[nodiscard]] int teacherSubjectId() const { return _record["teacherSubjectId"].toInt(); }
    [[nodiscard]] QString schoolName() const { return _record["schoolName"].toText(); }

    // What the app notes on the record.

    [[nodiscard]] bool hasOrderd() const { return _record["hasOrderd"].toBool(); }
    void setOrderd(bool booked) const { _record.set("hasOrderd", booked); }
    // Whether the student has opened the lesson from a list.
    [[nodiscard]] bool isRead() const { return _record["read"].toInt() == 1; }
    void setRead() const { _record.set("read", 1); }
    // The name as a row cuts it to its line (`firstLineOf`), worked out once for as long as the record is kept.
    [[nodiscard]] QString shortName(const TextFormat &format, qreal width, int dropped) const;
    // The top of the lesson's row in the timetable's content.
    void setY(qreal y) const { _record.set("y", y); }

    void prepareDetail(const Opening &opening) const;
    [[nodiscard]] QString showType() const { return _record["showType"].toText(); }
    // Opened for booking, a detail shows the paper as it stands now: it loads it at every visit and keeps no package
    // of it afterwards. Opened any other way, it reuses what an earlier visit kept.
    [[nodiscard]] bool loadsPaperAfresh() const {
        return showType() == SHOW_APPOINTFRIST || showType() == SHOW_APPOINTLIST;
    }
    [[nodiscard]] bool hideNva() const { return _record["hideNva"].toBool(); }
    void setHideNva() const { _record.set("hideNva", true); }
    // For the teacher's page, which is opened with this record: the tab bar stays hidden when that closes.
    void setHideNav() const { _record.set("hideNav", true); }
    // Whether the student has cancelled the booking on the detail.
    [[nodiscard]] bool cancelSign() const { return _record["cancelSign"].toBool(); }
    void setCancelSign() const { _record.set("cancelSign", true); }
    // Tells the opener, if it asked and is still there.
    void update() const { _record["update"].call(); }

private:
    [[nodiscard]] double number(const QString &key) const;

    Value _record;
};
