// The roads that the fault sweep walks. Each walk is written so that a second walk, after a fault, can begin again from
// the road's start and finish what the first left undone.
#include "account/SignInRecord.h"
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "sweep/Road.h"

namespace {

bool isSeated(Walker &walker, int lessonId) {
    return walker.service.hasBooking(AccountData::accountID(), lessonId) && MyOrderedLessonData::isOrdered(lessonId);
}

// The app and the service agree on the seats of these lessons.
std::function<void(Walker &)> agreeOnSeats(std::initializer_list<int> lessonIds) {
    return [ids = std::vector<int>(lessonIds)](Walker &walker) {
        if (!AccountData::isLoggedIn())
            return;
        for (const int id : ids)
            std::ignore = walker.holds(id);
    };
}

std::vector<Road> makeRoads() {
    using Start = Road::Start;
    return {
        {
            .name = "StartUp",
            .start = Start::Walk,
            .walk =
                [](Walker &w) {
                    if (!qorin::ViewSp) {
                        w.app.startAsGuest();
                        w.step();
                    }
                    w.refreshTimetable();
                },
            .isDone =
                [](Walker &w) { return w.app.screen() == "NoLoginLessonView" && w.sees(sample::freeLesson.name); },
        },
        {
            .name = "AutoLogin",
            .start = Start::Walk,
            .walk =
                [](Walker &w) {
                    if (!qorin::ViewSp) {
                        SignInRecord{.passport = sample::student.account,
                                     .password = sample::student.password,
                                     .remeber = true,
                                     .autoLogin = true}
                            .save();
                        w.app.startAsGuest();
                        w.step();
                    }
                    w.refreshTimetable();
                },
            .isDone =
                [](Walker &w) {
                    return AccountData::accountID() == sample::student.id && w.app.screen() == "LessonView"
                           && w.sees(sample::freeLesson.name);
                },
        },
        {
            .name = "LessonDetail",
            .walk = [](Walker &w) { w.openLesson(sample::freeLesson); },
            .isDone = [](Walker &w) { return w.app.screen() == "LessonDetailsView" && w.sees("立即预约"); },
        },
        {
            .name = "FreeBooking",
            .walk =
                [](Walker &w) {
                    w.openLesson(sample::freeLesson);
                    if (w.sees("立即预约"))
                        w.tap("立即预约");
                },
            .isDone = [](Walker &w) { return isSeated(w, sample::freeLesson.id); },
            .keeps = agreeOnSeats({sample::freeLesson.id}),
            .successes = {"预约成功!"},
        },
        {
            .name = "Cancel",
            .walk =
                [](Walker &w) {
                    w.openLesson(sample::bookedLesson);
                    if (w.sees("已预约")) {
                        w.tap("已预约");
                        w.tap("取消预约");
                    }
                },
            .isDone =
                [](Walker &w) {
                    return !w.service.hasBooking(sample::student.id, sample::bookedLesson.id)
                           && !MyOrderedLessonData::isOrdered(sample::bookedLesson.id);
                },
            .keeps = agreeOnSeats({sample::bookedLesson.id}),
            .successes = {"取消成功!"},
        },
        {
            .name = "Swap",
            .walk =
                [](Walker &w) {
                    w.openLesson(sample::conflictingLesson);
                    if (w.sees("立即预约")) {
                        w.tap("立即预约");
                        w.tap("确定");
                    }
                },
            .isDone =
                [](Walker &w) {
                    return isSeated(w, sample::conflictingLesson.id)
                           && !w.service.hasBooking(sample::student.id, sample::bookedLesson.id);
                },
            .keeps = agreeOnSeats({sample::conflictingLesson.id, sample::bookedLesson.id}),
            .successes = {"预约成功!", "已为你换到这节课"},
        },
    };
}

} // namespace

const std::vector<Road> &roads() {
    static const auto all = makeRoads();
    return all;
}
