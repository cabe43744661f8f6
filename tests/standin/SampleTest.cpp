/*
 * Checks that the sample school is what other tests may take it for: its offers and accounts agree
 * with their constants, a class can be entered at the times tried, and its heads can be told
 * apart. The papers are checked in the forms they are served in, as packages of drawn clips and as
 * records with their right answers. shown draws a clip on the stage, and fitsItsPage judges the
 * picture.
 */
#include "standin/school/Sample.h"

#include "platform/data/Zip.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"
#include "standin/school/Clips.h"
#include "standin/school/Pictures.h"
#include "standin/school/Records.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using namespace standin;

namespace {

TEST(SampleSchool, HoldsWhatItsNamesPromise) {
    using namespace sample;
    auto school = sample::school();
    for (const auto &offer :
         {startedLesson, currentClass,  freeLesson,   paidLesson,       fullLesson,   bookedLesson,   conflictingLesson,
          legacyLesson,  lectureLesson, dearLesson,   bookedPaidLesson, longLesson,   pastLesson,     legacyPastLesson,
          freeDemand,    paidDemand,    boughtDemand, collectedDemand,  legacyDemand, withdrawnDemand}) {
        EXPECT_EQ(school.course(offer)->name, offer.name);
        EXPECT_EQ(school.course(offer)->price, offer.price);
    }
    for (const auto &account : {student, freshStudent, secondStudent, teacher, followedTeacher, newTeacher}) {
        EXPECT_EQ(school.person(account.account)->id, account.id);
        EXPECT_EQ(school.person(account.account)->name, account.name);
    }
    EXPECT_EQ(lessonRecord(school, *school.lesson(fullLesson))["appointSize"], 0);
    for (const auto *booked : school.bookedLessons(*school.student(student))) {
        // The conflicting lesson must overlap the booked lesson named here and no other booking,
        // while the free and the paid lesson must stay clear of them all.
        EXPECT_EQ(booked->overlaps(*school.lesson(conflictingLesson)), booked->id == bookedLesson);
        EXPECT_FALSE(booked->overlaps(*school.lesson(freeLesson)) || booked->overlaps(*school.lesson(paidLesson)));
    }
}

TEST(SampleSchool, AlwaysHasAClassToEnter) {
    // With the clock frozen, lesson time passes just in the steps below, 8 of 20 minutes.
    Clock::freeze(Clock::wallMs());
    auto school = sample::school();
    const auto &student = *school.student(sample::student);
    EXPECT_EQ(school.nextLesson(student)->id, sample::currentClass.id);
    for (int step = 0; step < 8; ++step) {
        Clock::advance(20min);
        // Runs after every step, since a class that was open before it may be over by now.
        sample::keepClassOpen(school);
        EXPECT_TRUE(school.nextLesson(student)->hasStarted());
    }
}

TEST(SampleSchool, NoTwoTeachersLookAlike) {
    const auto school = sample::school();
    // Equal pictures fall together in the set, so a shared head makes it smaller than the list of
    // teachers.
    std::set<QByteArray> heads;
    for (const auto &teacher : school.teachers)
        heads.insert(headPicture(teacher));
    EXPECT_EQ(heads.size(), school.teachers.size());
}

// What the app shows of a clip; null when it refuses the clip.
QImage shown(const QByteArray &bytes) {
    Owner owner;
    // Empty until the load reports, then holding a clip or null. This tells a clip that is still
    // loading from one that was refused.
    std::optional<Ref<Clip>> clip;
    Clip::load(bytes, {&owner, [&](Ref<Clip> loaded) { clip = std::move(loaded); }});
    if (!runUntil([&] { return clip.has_value(); }) || !*clip)
        return {};
    // The stage takes the clip's own size, so the grabbed picture is the page and nothing around
    // it.
    stage().resize((*clip)->naturalSize().toSize());
    stage().removeChildren();
    stage().addChild(*clip);
    return stage().grab();
}

// Whether the page has ink, and none of it in its right margin.
bool fitsItsPage(const QByteArray &clip) {
    const auto page = shown(clip);
    // Made from the page so that size and format agree and a difference can only be ink. A refused
    // clip gives a null page, which equals its copy and so does not pass.
    auto blank = page.copy();
    blank.fill(Qt::white);
    const QRect margin(page.width() - 8, 0, 8, page.height());
    return page != blank && page.copy(margin) == blank.copy(margin);
}

TEST(SampleSchool, EveryPackageHasAClipThatFitsForEachQuestion) {
    // The school is held by the loop's own variable, because the papers gone through belong to it.
    for (const auto school = sample::school(); const auto &paper : school.papers) {
        for (const auto layout : {Layout::Phone, Layout::Tablet}) {
            const auto entries = Zip::read(paperPackage(paper, layout)).value();
            EXPECT_EQ(entries.size(), std::ssize(paper.questions));
            // The entries are sorted by name, so the first key is the lowest number.
            EXPECT_EQ(entries.firstKey(), "0001.svg");
            for (const auto &[name, clip] : entries.asKeyValueRange())
                EXPECT_TRUE(fitsItsPage(clip)) << qPrintable(paper.id + ' ' + name);
        }
    }
}

TEST(SampleSchool, BothFormsOfAPaperMarkTheRightAnswers) {
    auto school = sample::school();
    const auto &paper = *school.paper(sample::fractionsPaper);
    // Takes one entry for each right option, so a question may add several or none.
    QStringList right;
    for (const auto &question : paperRecord(paper)["questions"].items()) {
        for (const auto &option : question["answers"].items()) {
            if (option["right_flag"])
                right << option["answer_id"].toText() + option["answer_context"].toText();
        }
    }
    // Five questions give six entries: B, then A and C of the multiple choice, the blanks 5 and 6,
    // and the false of the true-or-false one. The last question has no right answer. The legacy
    // form below says the same as B, "A,C", "5;6", N and an empty text.
    EXPECT_EQ(right.join('|'), "B<p>3/8</p>|A<p>1/4 + 1/4</p>|C<p>5/6 − 1/3</p>|A<p>5</p>|B<p>6</p>|B错");

    QStringList legacy;
    for (const auto &question : legacyPaperRecord(paper)["questions"].items())
        legacy << question["type"].toText() + ':' + question["answerCorrect"].toText();
    EXPECT_EQ(legacy.join('|'), "2:B|4:A,C|3:5;6|1:N|5:");
}

} // namespace
