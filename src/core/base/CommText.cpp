/*
 * Turns numbers and strings into the text that the app shows, and looks up grade groups. Times
 * pass through `localTime`, which rejects what is no date, and durations pass through `whole`,
 * which cuts off the fraction, so a caller that rounds up applies `std::ceil` first. Some units
 * come from `getString` and others are fixed Chinese signs. Keyword marking repeats a single step
 * until that step finds no key.
 */
#include "core/base/CommText.h"

#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using LanguageManager::getString;

// 100,000,000 days of 86,400,000 milliseconds, allowed on either side of 1970.
constexpr double kLatestTimestamp = 8.64e15;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kPhoneLength = 11;
constexpr QStringView kBlanks = u" \n\f\r\t";
constexpr QStringView kKeyMarker = u"#####divodar#####";

QDateTime localTime(double timestamp) {
    // The check comes before the cast, which is undefined for a number that `qint64` cannot hold.
    // NaN fails the comparison too and gives an invalid time.
    return std::abs(timestamp) <= kLatestTimestamp ? QDateTime::fromMSecsSinceEpoch(qint64(timestamp)) : QDateTime();
}

// In Latin digits, whatever the device's language.
QString written(const QDateTime &time, QStringView format) {
    return QLocale::c().toString(time, format);
}

QString monthAndDay(const QDateTime &time) {
    return written(time, u"M") + getString("CommMonth") + written(time, u"d") + getString("CommDate");
}

// Cut toward zero. The service may send anything, so NaN counts as 0.
int whole(double number) {
    return Value(number).toInt();
}

QString twoDigits(int number) {
    // Pads but never cuts: 5 becomes "05" and 125 stays "125".
    return QString::number(number).rightJustified(2, '0');
}

QString countWithUnit(int count, const QString &unit) {
    return count == 0 ? QString() : QString::number(count) + unit;
}

} // namespace

QString Comm::timeToStr(double timestamp, TimeForm form) {
    const auto time = localTime(timestamp);
    if (!time.isValid())
        return {};
    switch (form) {
    case TimeForm::DaySeconds: return monthAndDay(time) + written(time, u" H:mm:ss");
    case TimeForm::Clock: return written(time, u"HH:mm");
    case TimeForm::DayPaddedTime: return monthAndDay(time) + written(time, u" HH:mm");
    case TimeForm::DayTime: return monthAndDay(time) + written(time, u" H:mm");
    case TimeForm::LongDate: return written(time, u"yyyy") + getString("CommYear") + monthAndDay(time);
    case TimeForm::Server: return written(time, u"yyyy-MM-dd HH:mm:ss");
    case TimeForm::ShortDate: return written(time, u"yyyy-M-d");
    }
    return {};
}

QString Comm::timeOffToStr(double beginTimestamp, double endTimestamp, SpanOptions options) {
    const auto begin = localTime(beginTimestamp);
    const auto end = localTime(endTimestamp);
    if (!begin.isValid() || !end.isValid())
        return {};
    auto text = written(begin, u"H:mm") + '-' + written(end, u"H:mm");
    // Only the first day is written, so a span past midnight reads like "3月5日 23:30-0:30".
    if (options.needDate)
        text.prepend(monthAndDay(begin) + ' ');
    // The difference is in milliseconds: 8:00 to 9:30 is 5,400,000, which is 5400 seconds and so
    // 90 minutes. A part of a minute counts as a whole one.
    if (options.needMin)
        text.append(' ' + secToMinStr((endTimestamp - beginTimestamp) / 1000));
    return text;
}

double Comm::timeStrToDateNumber(const QString &value) {
    // The pattern is not anchored at its end, so anything after the seconds, such as ".0", is
    // ignored.
    static const QRegularExpression form(R"(^(\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+))");
    const auto match = form.match(value);
    const auto part = [&](int index) { return match.captured(index).toInt(); };
    // A failed match needs no branch of its own: its captures are empty and read as 0, and month 0
    // makes the date invalid. A day that does not exist, such as 2015-02-30, ends as NaN in the
    // same way.
    const QDate date(part(1), part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    return date.isValid() && time.isValid() ? double(QDateTime(date, time).toMSecsSinceEpoch()) : std::nan("");
}

QString Comm::timeStrToYYYYMMDD(const QString &value) {
    const auto date = value.section(' ', 0, 0);
    const auto parts = date.split('-');
    return parts.size() < 3 ? date : parts[0] + "年" + parts[1] + "月" + parts[2] + "日";
}

QString Comm::numberToDayStr(int number) {
    // Numbers outside the week go to its nearer end, so 7 reads as 6, Saturday, and not as Sunday.
    return getString("global_day" + QString::number(std::clamp(number, 0, 6)));
}

QString Comm::secToMinStr(double sec, DurationForm form) {
    // 90061 seconds are 1501.02 minutes, which become 1502.
    if (form == DurationForm::Minutes)
        return QString::number(whole(std::ceil(sec / kMinute))) + getString("CommMin");
    // The same 90061 seconds hold 1 day, 25 hours in all, of which 1 is left over, and 1501
    // minutes, of which 1 is left over. Less than a minute gives an empty text.
    return countWithUnit(whole(sec / kDay), "天") + countWithUnit(whole(sec / kHour) % 24, "小时")
           + countWithUnit(whole(sec / kMinute) % 60, getString("CommMin"));
}

QString Comm::secToMinAndSecStr(double sec) {
    const int left = std::max(whole(sec), 0);
    return twoDigits(left / kMinute) + ':' + twoDigits(left % kMinute);
}

QString Comm::secToHourAndMinAndSecStr(double sec) {
    const int left = std::max(whole(sec), 0);
    // 3725 seconds are 1 hour and 125 seconds over, so "01:" is followed by "02:05".
    return twoDigits(left / kHour) + ':' + secToMinAndSecStr(left % kHour);
}

QString Comm::priceToStr(const QString &price) {
    if (const auto point = price.indexOf('.'); point >= 0)
        return price.leftJustified(point + 3, '0', true);
    const double hundredths = std::trunc(Value(price).toNumber() * 100);
    // Comparing with 0 also catches negative zero, which would otherwise be printed with a minus
    // sign.
    return std::isfinite(hundredths) && hundredths != 0 ? QString::number(hundredths / 100, 'f', 2) : "0.00";
}

QString Comm::ScoreWithOnePoint(const QString &score) {
    // "4.56" becomes "4.5". Text with no point or with several is returned as it is.
    return score.count('.') == 1 ? score.left(score.indexOf('.') + 2) : score;
}

QString Comm::resetStar(double rating) {
    // 4.21 becomes 42.1, is raised to 43 and is shown as "4.3"; the fixed format writes 4 as
    // "4.0".
    return QString::number(whole(std::ceil(rating * 10)) / 10.0, 'f', 1);
}

QString Comm::idToSexStr(int id) {
    return getString(id == 0 ? "global_man" : "global_woman");
}

QString Comm::HidePhoneNumber(const QString &phone) {
    return phone.size() == kPhoneLength ? phone.left(3) + "****" + phone.right(4) : phone;
}

bool Comm::checkPhoneNumber(const QString &phone) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern("1[3-8]+[0-9]{9}"));
    return form.match(phone).hasMatch();
}

QString Comm::trim(const QString &text) {
    return lTrim(rTrim(text));
}

QString Comm::lTrim(const QString &text) {
    // Only the view shrinks in the loop, and the text is copied once at the end.
    QStringView rest = text;
    while (!rest.isEmpty() && kBlanks.contains(rest.front()))
        rest = rest.sliced(1);
    return rest.toString();
}

QString Comm::rTrim(const QString &text) {
    QStringView rest = text;
    while (!rest.isEmpty() && kBlanks.contains(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString Comm::delChar(const QString &source, const QString &tag, const QString &sets) {
    return StringReplaceAll(source, tag, sets);
}

QString Comm::StringReplaceAll(QString source, const QString &find, const QString &replacement) {
    // `QString::replace` with an empty search text would insert the replacement around every
    // character.
    return find.isEmpty() ? source : source.replace(find, replacement);
}

QString Comm::UrlDecode(const QString &text) {
    // The branch reset `(?|` gives both alternatives the group number 1, so the loop reads the
    // digits from one place whichever form matched.
    static const QRegularExpression escape("%(?|u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    QString decoded;
    qsizetype done = 0;
    for (const auto &match : escape.globalMatch(text)) {
        // "%41%u4e2d" becomes "A中". A character escaped as several UTF-8 bytes comes out as one
        // unit per byte. A "%" without valid digits does not match and is copied along with the
        // text around it.
        decoded += text.mid(done, match.capturedStart() - done) + QChar(match.captured(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return decoded + text.mid(done);
}

Comm::KeyMarking Comm::checkStringHasKey(const QString &text, const QStringList &keyArr) {
    KeyMarking marking{.str = text};
    // Each step uses up one occurrence, and `repArr` is carried from step to step. Text "abcab"
    // with the key "ab" takes two marking steps and a last one that finds nothing; `repArr` is
    // then "ab" twice and `strArr` is "", "c", "".
    while (!marking.end)
        marking = checkStringHasKeyOnce(marking.str, keyArr, marking.repArr);
    marking.strArr = marking.str.split(kKeyMarker.toString());
    return marking;
}

Comm::KeyMarking Comm::checkStringHasKeyOnce(QString text, const QStringList &keyArr, QStringList repArr) {
    // Only the pieces between the markers are searched, so marking ends even when a key is part of the marker.
    auto pieces = text.split(kKeyMarker.toString());
    for (const auto &key : keyArr) {
        const auto piece = std::ranges::find_if(pieces, [&](const auto &candidate) { return candidate.contains(key); });
        // An empty key is contained in every piece and would never be used up, so the loop in
        // `checkStringHasKey` would not end.
        if (key.isEmpty() || piece == pieces.end())
            continue;
        piece->replace(piece->indexOf(key), key.size(), kKeyMarker.toString());
        return {.str = pieces.join(kKeyMarker), .keyArr = keyArr, .repArr = repArr << key};
    }
    return {.str = std::move(text), .keyArr = keyArr, .repArr = std::move(repArr), .end = true};
}

QList<int> Comm::findGradeIdsByIndex(int index) {
    return AppConfig::GRADE_CONFIG.value(index);
}

int Comm::findIndexByGradeId(int gradeId) {
    // Starts at 1, because 0 is the answer for a grade without a group.
    for (int index = 1; index < AppConfig::GRADE_CONFIG.size(); ++index) {
        if (AppConfig::GRADE_CONFIG[index].contains(gradeId))
            return index;
    }
    return 0;
}

QString Comm::phaseNameByGradeId(int gradeId) {
    // The names begin at 0 while the groups begin at 1. A grade without a group gives -1, which is
    // out of range and so falls back to "--".
    return AppConfig::PHASE_NAME_ARR.value(findIndexByGradeId(gradeId) - 1, "--");
}

bool Comm::hasKey(const Value &record, const QString &key) {
    return record.has(key);
}
