// Times, durations, prices, scores and phone numbers as the app writes them, and small lookups. Timestamps are epoch
// milliseconds, shown in the device's time zone.
#pragma once

#include "platform/data/Value.h"

#include <QList>
#include <QStringList>

namespace Comm {

enum class TimeForm {
    DaySeconds = 0,    // 3月5日 8:07:09
    Clock = 1,         // 08:07
    DayPaddedTime = 2, // 3月5日 08:07
    DayTime = 3,       // 3月5日 8:07
    LongDate = 4,      // 2015年3月5日
    Server = 5,        // 2015-03-05 08:07:09
    ShortDate = 6,     // 2015-3-5
};

struct SpanOptions {
    bool needMin = false; // end with the span's length in minutes
    bool needDate = true; // begin with the day on which it starts
};

enum class DurationForm {
    Minutes,          // 1502分钟, rounded up
    DaysHoursMinutes, // 1天1小时1分钟, without the parts that are 0
};

// Empty for a timestamp that is no date.
[[nodiscard]] QString timeToStr(double timestamp, TimeForm form = TimeForm::DaySeconds);
// "3月5日 8:00-9:30"
[[nodiscard]] QString timeOffToStr(double beginTimestamp, double endTimestamp, SpanOptions options = {});
// The timestamp of a local "2015-03-05 08:07:09"; NaN for any other text.
[[nodiscard]] double timeStrToDateNumber(const QString &value);
// "2015-03-05 08:07:09" as "2015年03月05日"; a date without its three parts stays as it is.
[[nodiscard]] QString timeStrToYYYYMMDD(const QString &value);
// 0 is Sunday.
[[nodiscard]] QString numberToDayStr(int number);

[[nodiscard]] QString secToMinStr(double sec, DurationForm form = DurationForm::Minutes);
// "62:05" and "01:02:05". A countdown that has run out shows zeros.
[[nodiscard]] QString secToMinAndSecStr(double sec);
[[nodiscard]] QString secToHourAndMinAndSecStr(double sec);

// Two decimals; prices and scores are cut, never rounded.
[[nodiscard]] QString priceToStr(const QString &price);
// One decimal at most.
[[nodiscard]] QString ScoreWithOnePoint(const QString &score);
// A rating, rounded up to one decimal.
[[nodiscard]] QString resetStar(double rating);

[[nodiscard]] QString idToSexStr(int id);
// "138****5678"
[[nodiscard]] QString HidePhoneNumber(const QString &phone);
[[nodiscard]] bool checkPhoneNumber(const QString &phone);

// These remove spaces, tabs, line ends and form feeds, but no wide space.
[[nodiscard]] QString trim(const QString &text);
[[nodiscard]] QString lTrim(const QString &text);
[[nodiscard]] QString rTrim(const QString &text);
[[nodiscard]] QString delChar(const QString &source, const QString &tag, const QString &sets = {});
[[nodiscard]] QString StringReplaceAll(QString source, const QString &find, const QString &replacement);
// Decodes %XX and %uXXXX, each as one UTF-16 unit.
[[nodiscard]] QString UrlDecode(const QString &text);

// A text in which keywords are being replaced by a marker.
struct KeyMarking {
    QString str;
    QStringList keyArr;
    QStringList repArr; // the keys replaced so far, in the order of `keyArr`
    bool end = false;   // no key is left in the text
    QStringList strArr; // the pieces around the markers, once all are set
};

[[nodiscard]] KeyMarking checkStringHasKey(const QString &text, const QStringList &keyArr);
// One step: marks the first occurrence of the first key that has one.
[[nodiscard]] KeyMarking checkStringHasKeyOnce(QString text, const QStringList &keyArr, QStringList repArr);

// The grade ids of a group of `AppConfig::GRADE_CONFIG`; none when there is no such group.
[[nodiscard]] QList<int> findGradeIdsByIndex(int index);
// The group of the grade's stage, from 1; 0 when it has none.
[[nodiscard]] int findIndexByGradeId(int gradeId);
// The name of the grade's stage, or "--".
[[nodiscard]] QString phaseNameByGradeId(int gradeId);

[[nodiscard]] bool hasKey(const Value &record, const QString &key);

} // namespace Comm
