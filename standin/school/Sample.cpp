/*
 * Builds the invented school in one pass and later keeps one class running in it. Papers and
 * teachers go in before the lessons, because each lesson looks up both while it is being made and
 * takes for granted that they are there.
 */
#include "standin/school/Sample.h"

#include "platform/device/Device.h"
#include "platform/events/Clock.h"
#include "standin/school/sample/Parts.h"

namespace standin::sample {
namespace {

void addCurriculum(School &school) {
    // An id is the place in this list counted from 1: 语文 gets 1 and 国学 gets 11. A name put in
    // between shifts the ids after it.
    for (const auto *name : {"语文", "数学", "英语", "物理", "化学", "生物", "历史", "地理", "政治", "科学", "国学"})
        school.subjects.push_back({int(school.subjects.size()) + 1, name});

    const std::vector<int> primary{Chinese, Maths, English, Science, Classics};
    const std::vector<int> secondary{Chinese, Maths,   English,   Physics, Chemistry,
                                     Biology, History, Geography, Politics};
    school.grades = {{14, "一年级", primary}, {15, "二年级", primary}, {16, "三年级", primary}, {17, "四年级", primary},
                     {18, "五年级", primary}, {19, "六年级", primary}, {20, "初一", secondary}, {21, "初二", secondary},
                     {22, "初三", secondary}, {23, "高一", secondary}, {24, "高二", secondary}, {25, "高三", secondary},
                     {26, "小升初", primary}, {27, "中考", secondary}, {28, "高考", secondary}};
}

} // namespace

School school() {
    School school;
    school.appVersion = Device::appVersion();
    addCurriculum(school);
    addPapers(school);
    addTeachers(school);
    addLessons(school);
    addStudents(school);
    return school;
}

void keepClassOpen(School &school) {
    constexpr int kRepeatIdStep = 10'000;
    const Lesson *latest = school.lesson(currentClass);
    // Repeats form a chain of ids, 1002, 11002, 21002 and so on; the first gap marks the latest.
    while (const auto *repeat = school.lesson(latest->id + kRepeatIdStep))
        latest = repeat;
    if (!latest->hasEnded())
        return;
    // Adding to a deque leaves `latest` valid, so its length can still be read below.
    auto &next = school.lessons.emplace_back(*latest);
    next.id += kRepeatIdStep;
    next.start = Clock::wallMs();
    next.end = next.start + (latest->end - latest->start);
    for (const int id : {student.id, secondStudent.id})
        school.student(id)->bookings.insert(next.id);
}

} // namespace standin::sample
