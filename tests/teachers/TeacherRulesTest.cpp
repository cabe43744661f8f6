/*
 * Checks the plain rules behind the teacher screens: filtering, putting marked teachers first,
 * grouping subjects by name and laying out tags. Lists of teachers are compared as strings of
 * their one-letter accounts, which shows both the choice and the order.
 */
#include "teachers/TeacherRules.h"

#include "teachers/TeacherRecord.h"

#include <gmock/gmock.h>

namespace {

using namespace TeacherRules;
using testing::ElementsAre;
using testing::Pair;

// Ids come as numbers and as text, and teacher c has neither a name nor a phase, so the filter
// meets each of these forms.
Value::Items staff() {
    return {
        Value::record({{"account", "a"}, {"realName", "王Amy"}, {"phaseId", 1}, {"subjectId", 2}}),
        Value::record({{"account", "b"}, {"realName", "李王"}, {"phaseId", "1"}, {"subjectId", "12"}}),
        Value::record({{"account", "c"}, {"subjectId", 2}}),
        Value::record({{"account", "d"}, {"realName", "赵"}, {"phaseId", 2}, {"subjectId", 3}}),
    };
}

QString accountsOf(const Value::Items &teachers) {
    QString accounts;
    for (const auto &teacher : teachers)
        accounts += TeacherRecord(teacher).account();
    return accounts;
}

TEST(TeacherFilter, PassesThoseWhoMeetEveryCondition) {
    // Phase 0 is a real condition that matches the record without a phase, while an unset phase
    // lets everyone pass. Names match anywhere in the text but by exact case, so "amy" does not
    // find "王Amy".
    const std::pair<Filter, QString> cases[] = {
        {{}, "abcd"},
        {{.phaseId = 1}, "ab"},
        {{.phaseId = 0}, "c"},
        {{.name = "王"}, "ab"},
        {{.name = "amy"}, ""},
        {{.subjectIds = {2, 12}}, "abc"},
        {{.phaseId = 1, .name = "王", .subjectIds = {12}}, "b"},
    };
    for (const auto &[wanted, accounts] : cases)
        EXPECT_EQ(accountsOf(filter(staff(), wanted)), accounts);
}

TEST(NewMarks, MarkedTeachersComeFirstAndBothGroupsKeepTheirOrder) {
    const auto teachers = staff();
    // The marked pair comes out as b, d, in staff order and not in the order of the marks; the
    // unknown "gone" is ignored.
    EXPECT_EQ(accountsOf(newFirst(teachers, {"d", "b", "gone"})), "bdac");
    EXPECT_EQ(accountsOf(newFirst(teachers, {"d"})), "dabc");
    EXPECT_FALSE(TeacherRecord(teachers[1]).isNew());
}

TEST(SubjectChips, SubjectsOfOneNameShareAChip) {
    const auto named = [](const char *name) { return Value::record({{"name", name}}); };
    EXPECT_THAT(subjectIdsByName({{1, named("语文")}, {2, named("数学")}, {12, named("数学")}}),
                ElementsAre(Pair("数学", ElementsAre(2, 12)), Pair("语文", ElementsAre(1))));
}

TEST(StyleTags, ATagThatWouldPassTheMarginStartsALineUnlessItIsTheFirst) {
    // A tag is its text plus 60 wide. The second starts at 556 and ends at 556 + 484 = 1040; one
    // unit more sends it to the next line, at 96.
    EXPECT_THAT(layOutTags({400, 424}), ElementsAre(QRectF(40, 0, 460, 65), QRectF(556, 0, 484, 65)));
    EXPECT_EQ(layOutTags({400, 425}).back().topLeft(), QPointF(40, 96));
    EXPECT_EQ(layOutTags({990}).back().topLeft(), QPointF(40, 0));
}

} // namespace
