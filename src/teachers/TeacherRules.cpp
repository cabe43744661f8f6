/*
 * Selects and orders teacher records and computes where style tags go, without drawing anything.
 * Filtering leaves the records untouched, whereas ordering writes the new mark into them, and
 * every holder of the same record sees that.
 */
#include "teachers/TeacherRules.h"

#include "core/base/qorin.h"
#include "teachers/TeacherRecord.h"

#include <algorithm>

namespace {

constexpr qreal kTagMargin = 40;
constexpr qreal kTagPadding = 30;
constexpr qreal kTagHeight = 65;
constexpr qreal kTagGap = 56;
constexpr qreal kTagLineStep = 96;

} // namespace

Value::Items TeacherRules::filter(const Value::Items &teachers, const Filter &filter) {
    Value::Items passed;
    std::ranges::copy_if(teachers, std::back_inserter(passed), [&](const Value &record) {
        const TeacherRecord teacher(record);
        // A condition that is not set lets everyone pass, and those that are set must all hold.
        // The stage is optional because 0 is a stage of its own and can't stand for "any".
        return (!filter.phaseId || teacher.phaseId() == *filter.phaseId)
               && (filter.name.isEmpty() || teacher.realName().contains(filter.name))
               && (filter.subjectIds.isEmpty() || filter.subjectIds.contains(teacher.subjectId()));
    });
    return passed;
}

Value::Items TeacherRules::newFirst(Value::Items teachers, const QStringList &markedAccounts) {
    for (const auto &record : teachers) {
        const TeacherRecord teacher(record);
        teacher.setNew(markedAccounts.contains(teacher.account()));
    }
    // Reads the marks written by the loop above, so it must come after it.
    std::ranges::stable_partition(teachers, [](const Value &record) { return TeacherRecord(record).isNew(); });
    return teachers;
}

std::map<QString, QList<int>> TeacherRules::subjectIdsByName(const std::map<int, Value> &subjects) {
    std::map<QString, QList<int>> groups;
    for (const auto &[id, subject] : subjects)
        groups[subject["name"].toText()].append(id);
    return groups;
}

std::vector<QRectF> TeacherRules::layOutTags(const std::vector<qreal> &textWidths) {
    std::vector<QRectF> outlines;
    QPointF cursor(kTagMargin, 0);
    for (const qreal textWidth : textWidths) {
        const QSizeF size(textWidth + 2 * kTagPadding, kTagHeight);
        // A tag too wide for a line stays where it is if it is the first there, so no line is left
        // empty. Two texts of width 100 get outlines 160 wide at x 40 and 256, if both fit.
        if (cursor.x() > kTagMargin && cursor.x() + size.width() > qorin::AppWidth - kTagMargin)
            cursor = {kTagMargin, cursor.y() + kTagLineStep};
        outlines.emplace_back(cursor, size);
        cursor.rx() += size.width() + kTagGap;
    }
    return outlines;
}
