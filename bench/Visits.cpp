// Memory after a long day of going back and forth between the tabs and their detail screens.
#include "Figure.h"

#include "support/MeTabTaps.h"

namespace {

constexpr int kVisits = 200;

struct Visit {
    QString tab;
    QString entry;
    QString detail;
};

// Each visit has to end with the way back, because the next one begins with a tap on a tab.
void pay(AppDriver &app, const Visit &visit) {
    app.tap(visit.tab);
    app.tap(visit.entry);
    if (app.screen() != visit.detail)
        qFatal("The visit has not reached %s.", qPrintable(visit.detail));
    app.tapNamed("back");
}

} // namespace

FIGURE(Visits) {
    StudentRig rig;
    rig.app.logIn(sample::student);
    tapThroughMeTab(rig.app);
    const Visit visits[] = {{"课程", sample::freeLesson.name, "LessonDetailsView"},
                            {"老师", sample::teacher.name, "TeacherDetailsView"},
                            {"课堂", sample::bookedLesson.name, "LessonDetailsView"},
                            {"我的", "个人资料", "SetInfoView"}};
    const auto goRound = [&] {
        for (const auto &visit : visits)
            pay(rig.app, visit);
        // The service's log lives in the same process, so its growth would otherwise count as
        // growth of the app.
        rig.service.clearLog();
    };
    // The first round is left out of the growth, since it also loads what is loaded just once.
    goRound();
    const double afterFirst = residentMiB();
    // Counts from 1 because one round is already done: 200 rounds in all, with growth measured
    // over the last 199.
    for (int round = 1; round < kVisits; ++round)
        goRound();
    report("Resident growth in 200 visits to each tab and its detail", residentMiB() - afterFirst, "MiB", 5);
}
