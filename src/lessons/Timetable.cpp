/*
 * Prepares lesson records for the list: it orders them by start, marks the booked ones, picks
 * those that match a filter and words the status of each. Filtering keeps the order it is given,
 * so a sorted timetable need not be sorted again. The status relies on the marks, so these must be
 * set first.
 */
#include "lessons/Timetable.h"

#include "core/base/CommText.h"
#include "core/base/LanguageManager.h"
#include "core/session/MyOrderedLessonData.h"

#include <map>
#include <ranges>

namespace {

bool mentions(const LessonRecord &lesson, const QString &text) {
    const auto teacher = lesson.teacherName();
    // The third test finds a teacher by surname and title: 王小明 also matches 王老师.
    return lesson.name().contains(text) || teacher.contains(text) || (teacher.left(1) + "老师").contains(text)
           || lesson.teacherMemberId().contains(text);
}

} // namespace

Value::Items Timetable::sorted(const Value &list) {
    const auto items = list.items();
    std::multimap<double, Value> byStart; // equal keys stay in the order of insertion
    // Read backwards, so lessons with the same start end up in the reverse of the list's order. A
    // at 10, B at 9 and C at 10 come out as B, C, A. Items that are not records are dropped.
    for (const auto &item : items | std::views::reverse) {
        if (item.isRecord())
            byStart.emplace(LessonRecord(item).startTime(), item);
    }
    const auto lessons = byStart | std::views::values;
    return {lessons.begin(), lessons.end()};
}

void Timetable::markBooked(const Value::Items &lessons) {
    for (const auto &record : lessons) {
        const LessonRecord lesson(record);
        // The mark is written into the record itself, although the list is const.
        lesson.setOrderd(MyOrderedLessonData::isOrdered(lesson.lessonId()));
    }
}

Value::Items Timetable::filtered(const Value::Items &lessons, const Filter &filter) {
    const auto stageGrades = Comm::findGradeIdsByIndex(filter.stage);
    const auto passes = [&](const Value &record) {
        const LessonRecord lesson(record);
        const int grade = lesson.gradeId();
        // The stage applies in every case, even with a grade chosen; a grade outside the stage
        // therefore matches nothing.
        return stageGrades.contains(grade) && (filter.grade == 0 || filter.grade == grade)
               && (filter.subject == 0 || filter.subject == lesson.subjectId())
               && (filter.search.isEmpty() || mentions(lesson, filter.search));
    };
    Value::Items shown;
    std::ranges::copy_if(lessons, std::back_inserter(shown), passes);
    return shown;
}

Timetable::Status Timetable::statusOf(const LessonRecord &lesson) {
    // The order decides: a booked lesson that has started shows as started, and a price or "free"
    // appears only when neither holds.
    if (lesson.hasStarted())
        return {LanguageManager::getString("ListenViewTitleTxt")};
    if (lesson.hasOrderd())
        return {LanguageManager::getString("LessonListJoinedTxt")};
    return {.text = lesson.isFree() ? LanguageManager::getString("global_free")
                                    : "￥" + Comm::priceToStr(Value(lesson.price()).toText()),
            .isOffer = true};
}
