// The roads that the fault sweep walks. Each walk is written so that a second walk, after a fault, can begin again from
// the road's start and finish what the first left undone.
#include "account/SignInRecord.h"
#include "core/base/AccountData.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/NavManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "standin/routes/Payment.h"
#include "support/InClass.h"
#include "support/Lists.h"
#include "support/MeTabTaps.h"
#include "sweep/Road.h"
#include "teachers/LikeTeacherData.h"

namespace {

// A version file that came but names no version, whatever else it holds, ends the start as it must: "When the app
// version and `versionNumber` differ in any way (newer, older or empty alike): show the forced-update alert", and "The
// road ends here: no login and no guest start follow."
const std::map<QString, QStringList> kVersionFileThatCame{{"Version.xml", {"NoJson", "EmptyRecord", "ExpireSession"}}};

// True only when both sides hold the seat: the service for the account logged in now, and the
// app's own list of ordered lessons. If the reply to a booking was lost, the service may hold it
// while the app does not, and this stays false until the app has read its seats again.
bool isSeated(Walker &walker, int lessonId) {
    return walker.service.hasBooking(AccountData::accountID(), lessonId) && MyOrderedLessonData::isOrdered(lessonId);
}

// The app and the service agree on the seats of these lessons. The app reads the student's seats at the login.
std::function<void(Walker &)> agreeOnSeats(std::initializer_list<int> lessonIds) {
    // The ids are copied into a vector that the lambda owns, because an initializer_list does not
    // keep its elements alive and the function runs long after this call has returned.
    return [ids = std::vector<int>(lessonIds)](Walker &walker) {
        // With no one logged in, the app has read no seats that could be compared.
        if (!AccountData::isLoggedIn())
            return;
        for (const int id : ids)
            std::ignore = walker.holds(id);
    };
}

// The Feedback road also looks for exactly this text on the form and among what the service
// received, so it must reach both unchanged.
constexpr auto kOpinion = "希望课程回顾可以倍速播放，这样复习错题的时候能节省很多时间，谢谢老师们！";
// Ten characters, within the 6 to 20 that the form's label asks for. It has to differ from the
// sample student's present password, or PayPassword would count as done before its walk began.
constexpr auto kNewPayPassword = "coins.2028";
// Typed into the form, used to look up the code that was sent, and compared with the student's
// phone at the end: the three must be the same number.
constexpr auto kNewPhone = "13912345678";

// The service's own record of the road's student, by reference, so each call reads the state as it
// is now. The account id must be one that the school knows, since the pointer is not checked.
standin::Student &studentOf(Walker &walker) {
    return *walker.service.school().student(walker.accountId);
}

// Opens the me tab and then taps the texts in order, each leading one screen deeper: {"个人资料",
// "账号安全"} goes through the profile to the security screen. With no texts it stays on the tab
// itself.
void openMeTab(Walker &walker, const QStringList &texts = {}) {
    tapThroughMeTab(walker.app);
    // The helper above drives the app directly, so the walk has to be given its chance to end
    // here; otherwise it would tap on past a fault that struck while the tab was opening.
    walker.step();
    for (const auto &text : texts)
        walker.tap(text);
}

// The entry button is tapped only where it shows, so the walk returns quietly when the class
// cannot be entered. Callers check which screen came up before they do anything in it.
void enterClass(Walker &walker) {
    walker.tap("课堂");
    if (walker.sees("进入课堂")) {
        walker.tap("进入课堂");
        walker.advance(2s);
    }
}

// The classroom's back arrow lies in its top bar, which a tap on the board calls.
void leaveClassroom(Walker &walker) {
    // A bar that is already up is not called again: its arrow is tapped directly, as on other
    // screens. Both ways use the app and not the walker's own actions, so leaving never ends a
    // walk by itself.
    if (walker.app.screen() == "ListenView" && !walker.app.showsNamed("back"))
        InClass::tapInTopBar(walker.app, "back");
    else
        walker.app.tapNamed("back");
}

// The detail on show has the collected look: its collect label in the brand colour.
bool showsCollected(Walker &walker) {
    // The screen is tested first, so the colour is asked for only where the label belongs to a
    // detail.
    return walker.app.screen() == "DemandDetailView" && colorOfText("收藏") == StyleConfig::C1;
}

// A lesson that cannot be found is not tapped and the list stays on show, so callers test what is
// on the screen before they act on the detail.
void openDemand(Walker &walker, const sample::Offer &lesson) {
    walker.tap("点播");
    if (walker.seek(lesson.name))
        walker.tap(lesson.name);
}

// Goes by way of the me tab's list of past lessons to the review of the sample one. Replay starts
// from here too.
void openReview(Walker &walker) {
    openMeTab(walker, {"课程回顾"});
    walker.tap(sample::pastLesson.name);
    walker.tap("回顾课程");
}

// Only while the coins that the student began with are there: a payment whose reply was lost may have taken them.
void pay(Walker &walker) {
    // The balance is matched as text with two decimals, so 200 coins are looked for as "￥200.00".
    // On the way on, a lower balance ends the walk here, before the password is typed, and nothing
    // is paid twice.
    walker.need(walker.sees(QString("￥%1").arg(sample::student.coins, 0, 'f', 2)));
    walker.fill("请输入支付密码", sample::student.payPassword);
    walker.tap("确认支付");
}

// The shared way to the phone and the payment password, both of which are changed from this
// screen.
void openSecurity(Walker &walker) {
    openMeTab(walker, {"个人资料", "账号安全"});
}

// The paper is handed in, with the answers given before any fault.
bool hasSubmitted(Walker &walker) {
    // Reads what the service stored, not what the app shows. The first answer must be the option
    // tapped and the last the uploaded photo, known by its ending, so a paper that arrived without
    // either does not count.
    const auto &submissions = studentOf(walker).submissions;
    const auto submission = submissions.find(sample::currentClass.id);
    return submission != submissions.end() && submission->second.answers.first() == "A"
           && submission->second.answers.last().endsWith(".jpg");
}

// Asks the till's record of payments, keyed by student and lesson, and not the bookings or the
// balance. That lets callers tell a seat that is held from one that is paid for.
bool isPaid(Walker &walker, int lessonId) {
    return walker.service.state<standin::Till>().paid.contains({walker.accountId, lessonId});
}

// Coins go only where the service has taken a payment for the lesson, and a live lesson that is paid for keeps its
// seat.
std::function<void(Walker &)> keepsCoins(int lessonId, double price) {
    // Id and price are captured by value, as the check runs after this function has returned. For
    // a price of 30 and 200 coins at the start, it wants 170 once the till has the payment and 200
    // while it has not; 140 would mean a double charge.
    return [=](Walker &walker) {
        const auto &student = studentOf(walker);
        const bool hasPaid = isPaid(walker, lessonId);
        EXPECT_EQ(student.coins, sample::student.coins - (hasPaid ? price : 0)) << "coins lost";
        // An on-demand purchase has no live lesson in the school and so no seat to look for; for
        // it only the coins are checked.
        if (hasPaid && walker.service.school().lesson(lessonId)) {
            EXPECT_TRUE(student.bookings.contains(lessonId)) << "a paid seat is lost";
        }
    };
}

// The start, the login and the bookings.
std::vector<Road> startAndBookingRoads() {
    using Start = Road::Start;
    // The fields are named in the order in which Road declares them, as the language requires of
    // such initialisers. Those left out keep their defaults: the sample student, logged in, with
    // no preparation and no extra checks.
    return {
        {
            .name = "StartUp",
            .start = Start::Walk,
            .walk =
                [](Walker &w) {
                    // A second walk that finds the app's view in place does not start the app over
                    // it, but goes on from the screen that the fault left behind.
                    if (!qorin::ViewSp) {
                        w.app.startAsGuest();
                        // Starting the app is no action of the walker's, so the fault is checked
                        // for by hand.
                        w.step();
                    }
                    // When the request for the lessons was the one that failed, the start leaves
                    // an empty timetable, and this pull is what brings the road to its end.
                    w.refreshTimetable();
                },
            .isDone =
                [](Walker &w) { return w.app.screen() == "NoLoginLessonView" && w.sees(sample::freeLesson.name); },
            .spared = kVersionFileThatCame,
        },
        {
            .name = "AutoLogin",
            .start = Start::Walk,
            .walk =
                [](Walker &w) {
                    if (!qorin::ViewSp) {
                        // The record has to be saved before the app starts, because the start
                        // reads it and logs in without the form. Although the call below is the
                        // one for a guest, the road is done only when the sample student is logged
                        // in.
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
                    // The account id proves the login, and the screen is the timetable of a
                    // student, not the guest's one that StartUp ends on.
                    return AccountData::accountID() == sample::student.id && w.app.screen() == "LessonView"
                           && w.sees(sample::freeLesson.name);
                },
            .spared = kVersionFileThatCame,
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
                    // On a second walk this opens the lesson anew, so the button shows what the
                    // app knows by then.
                    w.openLesson(sample::freeLesson);
                    // No button means that the seat is already taken by the first walk or cannot
                    // be booked; either way no second booking is sent.
                    if (w.sees("立即预约"))
                        w.tap("立即预约");
                },
            .isDone = [](Walker &w) { return isSeated(w, sample::freeLesson.id); },
            .agrees = agreeOnSeats({sample::freeLesson.id}),
            .reread = &Walker::startAgain,
            .isOnService = [](Walker &w) { return w.service.hasBooking(w.accountId, sample::freeLesson.id); },
            .successes = {"预约成功!"},
        },
        {
            .name = "Cancel",
            .walk =
                [](Walker &w) {
                    w.openLesson(sample::bookedLesson);
                    // Once the app knows that the seat is given up, this label is gone and a
                    // second walk cancels nothing.
                    if (w.sees("已预约")) {
                        w.tap("已预约");
                        w.tap("取消预约");
                    }
                },
            .isDone =
                [](Walker &w) {
                    // Both sides must have let go of the seat. Negating `isSeated` would not do:
                    // it is already false when only one of them has.
                    return !w.service.hasBooking(sample::student.id, sample::bookedLesson.id)
                           && !MyOrderedLessonData::isOrdered(sample::bookedLesson.id);
                },
            .agrees = agreeOnSeats({sample::bookedLesson.id}),
            .reread = &Walker::startAgain,
            .isOnService = [](Walker &w) { return !w.service.hasBooking(w.accountId, sample::bookedLesson.id); },
            .successes = {"取消成功!"},
        },
        {
            .name = "Swap",
            .walk =
                [](Walker &w) {
                    // This lesson clashes with the one already booked, so booking it asks first
                    // whether to exchange the two.
                    w.openLesson(sample::conflictingLesson);
                    if (w.sees("立即预约")) {
                        w.tap("立即预约");
                        // Agrees to the exchange. Without this tap nothing is swapped and the old
                        // seat stays.
                        w.tap("确定");
                    }
                },
            .isDone =
                [](Walker &w) {
                    // The new seat must be known to the app as well, while the old one is checked
                    // on the service only; `agrees` compares both lessons after the app has read
                    // its seats again.
                    return isSeated(w, sample::conflictingLesson.id)
                           && !w.service.hasBooking(sample::student.id, sample::bookedLesson.id);
                },
            .agrees = agreeOnSeats({sample::conflictingLesson.id, sample::bookedLesson.id}),
            .reread = &Walker::startAgain,
            .isOnService =
                [](Walker &w) {
                    // Half a swap does not count: with both seats held, or neither, the service
                    // has not done what the road set out to do.
                    return w.service.hasBooking(w.accountId, sample::conflictingLesson.id)
                           && !w.service.hasBooking(w.accountId, sample::bookedLesson.id);
                },
            .successes = {"预约成功!", "已为你换到这节课"},
        },
        {
            .name = "FormLogin",
            .start = Start::Guest,
            .walk =
                [](Walker &w) {
                    // The fault may have hit a request that follows the login. The student is
                    // logged in then, and there is no form left to fill in.
                    if (AccountData::isLoggedIn())
                        return;
                    // A login that failed leaves the form on show, and the second walk fills it in
                    // where it stands; from anywhere else the way leads through the me tab.
                    if (w.app.screen() != "LoginView") {
                        openMeTab(w);
                        w.tap("登录");
                    }
                    w.logInByForm();
                    // Filling in the form does not end in a `step` of its own as the taps do.
                    w.step();
                },
            .isDone =
                [](Walker &w) {
                    return AccountData::accountID() == sample::student.id && w.app.screen() != "LoginView";
                },
        },
        {
            .name = "PaidBooking",
            .walk =
                [](Walker &w) {
                    w.openLesson(sample::paidLesson);
                    // Where the app already shows the seat as booked, the button is missing and
                    // the second walk pays nothing. Where it still shows, the check of the balance
                    // in `pay` is the second guard.
                    if (w.sees("支付并预约")) {
                        w.tap("支付并预约");
                        pay(w);
                    }
                },
            .isDone =
                [](Walker &w) {
                    // The balance must be down by exactly one price, so a payment made twice fails
                    // here even though the seat is held.
                    return isSeated(w, sample::paidLesson.id)
                           && w.coins() == sample::student.coins - sample::paidLesson.price;
                },
            .keeps = keepsCoins(sample::paidLesson.id, sample::paidLesson.price),
            .agrees = agreeOnSeats({sample::paidLesson.id}),
            .reread = &Walker::startAgain,
            // The seat is held, and the payment did not happen or its outcome is not known: it is not made again.
            .endsShort =
                [](Walker &w) {
                    // The full balance sets this apart from a payment that was taken but not
                    // recorded, which must not pass as an acceptable end.
                    return isSeated(w, sample::paidLesson.id) && !isPaid(w, sample::paidLesson.id)
                           && w.coins() == sample::student.coins;
                },
            .isOnService =
                [](Walker &w) {
                    // A seat alone is not enough, since the service can hold it before any payment
                    // has been made.
                    return w.service.hasBooking(w.accountId, sample::paidLesson.id) && isPaid(w, sample::paidLesson.id);
                },
            .successes = {"支付成功！"},
        },
    };
}

// The class, its paper, and looking back on it.
std::vector<Road> classAndReviewRoads() {
    // The lectures here share `leaveClassroom` as their way back, because the arrow in the
    // classroom may be hidden.
    return {
        {
            .name = "ClassEntry",
            .walk = enterClass,
            .isDone = [](Walker &w) { return w.app.screen() == "AnswerView"; },
        },
        {
            .name = "ExamSubmission",
            .prepare =
                [](Walker &w) {
                    // Moves the class around the present moment before the app reads it: begun 5
                    // minutes ago and 45 minutes long, it has 40 minutes left, enough for the
                    // whole walk.
                    auto &lesson = w.lesson(sample::currentClass.id);
                    lesson.start = Clock::wallMs() - 5 * standin::kMinute;
                    lesson.end = lesson.start + 45 * standin::kMinute;
                },
            .walk =
                [](Walker &w) {
                    enterClass(w);
                    // Entry itself may have failed; the paper's controls exist only on this
                    // screen.
                    if (w.app.screen() == "AnswerView") {
                        w.advance(1s);                                          // until the countdown has ticked
                        if (!ExamData::getQuestionList().front()->isAnswered()) // what was answered is kept
                            w.tapNamed("optionA");
                        w.tapNamed("question5");
                        // The button to add a photo is used only while it is there, so a photo
                        // taken in before the fault is not added again.
                        if (w.app.showsNamed("addPhoto")) {
                            w.tapNamed("addPhoto");
                            w.tap("从相册选择");
                        }
                        // Handing in asks for confirmation, so it takes both taps. The time that
                        // follows lets the outcome appear before the end is judged.
                        w.tap("交卷");
                        w.tap("确认交卷");
                        w.advance(1200ms);
                    }
                },
            .isDone = [](Walker &w) { return hasSubmitted(w) && w.app.screen() != "AnswerView"; },
            .isOnService = hasSubmitted,
            .successes = {"交卷成功"},
        },
        {
            .name = "Lecture",
            .prepare = [](Walker &w) { std::ignore = InClass::prepareLecture(w.service); },
            .walk = enterClass,
            .isDone = [](Walker &w) { return w.app.screen() == "ListenView"; },
            .leave = leaveClassroom,
        },
        {
            .name = "ChatPicture",
            .prepare = [](Walker &w) { std::ignore = InClass::prepareLecture(w.service); },
            .walk =
                [](Walker &w) {
                    // Entering comes first on a second walk too, as the fault may have put the
                    // student back outside the classroom.
                    enterClass(w);
                    if (w.app.screen() == "ListenView") {
                        w.tapNamed("message");
                        w.tapNamed("pictures");
                        w.tap("相册");
                    }
                },
            .isDone = [](Walker &w) { return w.app.screen() == "ListenView" && w.sees("李小明: [图片]"); },
            .leave = leaveClassroom,
        },
        {
            .name = "LectureEnd",
            .prepare =
                [](Walker &w) { InClass::prepareLecture(w.service).lesson().end = Clock::wallMs() + standin::kMinute; },
            .walk =
                [](Walker &w) {
                    enterClass(w);
                    if (w.app.screen() == "ListenView") {
                        // The lesson was set to end one minute after the preparation, so 70
                        // seconds cover the wait with about 10 to spare. The rating can be given
                        // only after this notice.
                        std::ignore = w.app.waitFor("本节课已结束", 70s);
                        w.tapNamed("star4");
                        w.tap("确定");
                        w.advance(2s);
                    }
                },
            // A rating whose request fails is not sent again; the class is left all the same.
            .isDone =
                [](Walker &w) {
                    // Counts that the rating was sent, not that it succeeded, and wants the app to
                    // have dropped its class data as well as the screen.
                    return w.service.count("1208") > 0 && w.app.screen() == "ClassView" && !ClassData::Data;
                },
            .leave = leaveClassroom,
        },
        {
            .name = "Review",
            .walk = openReview,
            .isDone = [](Walker &w) { return w.app.screen() == "ReviewLesson" && w.sees("错题:2/5"); },
        },
        {
            .name = "Replay",
            .walk =
                [](Walker &w) {
                    openReview(w);
                    w.tap("播放");
                    // Lets the player run for a moment before its time display is looked at.
                    w.advance(1s);
                },
            .isDone = [](Walker &w) { return w.app.screen() == "ReviewPlayer" && w.sees("00:20"); },
        },
    };
}

// On-demand lessons and teachers.
std::vector<Road> demandAndTeachersRoads() {
    // These roads find their lesson or teacher through the tabs each time, so a second walk sees
    // the state that the app shows by then.
    return {
        {
            .name = "DemandDetail",
            .walk = [](Walker &w) { openDemand(w, sample::freeDemand); },
            .isDone = [](Walker &w) { return w.app.screen() == "DemandDetailView" && w.sees("目录"); },
        },
        {
            .name = "DemandPurchase",
            .walk =
                [](Walker &w) {
                    openDemand(w, sample::paidDemand);
                    // The offer to buy is gone once the app knows of the purchase, and then
                    // nothing is paid again.
                    if (w.sees("立即购买")) {
                        w.tap("立即购买");
                        pay(w);
                    }
                },
            .isDone =
                [](Walker &w) {
                    // Three things have to agree: the service has registered the purchase, one
                    // price has been taken, and the app no longer offers the lesson for sale.
                    return studentOf(w).hasBought(sample::paidDemand.id)
                           && w.coins() == sample::student.coins - sample::paidDemand.price && !w.sees("立即购买");
                },
            .keeps = keepsCoins(sample::paidDemand.id, sample::paidDemand.price),
            // Paid for, and the reply lost: the purchase is registered only after a reply that tells of the success.
            .endsShort =
                [](Walker &w) {
                    // The count of zero limits this to a registration that was never sent. If one
                    // was sent and failed, the road may not stop short here.
                    return isPaid(w, sample::paidDemand.id) && !studentOf(w).hasBought(sample::paidDemand.id)
                           && w.service.count("2021") == 0;
                },
            .isOnService = [](Walker &w) { return studentOf(w).hasBought(sample::paidDemand.id); },
            .successes = {"支付成功！"},
            .hasSucceeded = [](Walker &w) { return w.coins() == sample::student.coins - sample::paidDemand.price; },
            // A registration is done on any reply: "On the reply, whatever it holds (`onDemandLessonMessage`): the
            // lesson id is appended to "keyDemand.txt"", "then the play count is sent with the bought update."
            .spared = {{"2021", {"EmptyRecord"}}},
        },
        {
            .name = "DemandCollection",
            .walk =
                [](Walker &w) {
                    openDemand(w, sample::freeDemand);
                    // Tapped only while the label lacks the collected look, so a second walk
                    // leaves a collection that already went through as it is.
                    if (w.app.screen() == "DemandDetailView" && !showsCollected(w))
                        w.tap("收藏");
                },
            .isDone = [](Walker &w) { return studentOf(w).hasCollected(sample::freeDemand.id) && showsCollected(w); },
            .isOnService = [](Walker &w) { return studentOf(w).hasCollected(sample::freeDemand.id); },
            .successes = {"收藏成功!"},
            .hasSucceeded = [](Walker &w) { return studentOf(w).hasCollected(sample::freeDemand.id); },
        },
        {
            .name = "TeacherPage",
            .walk =
                [](Walker &w) {
                    w.tap("老师");
                    w.tap(sample::teacher.name);
                },
            .isDone = [](Walker &w) { return w.app.screen() == "TeacherDetailsView" && w.sees("关注"); },
        },
        {
            .name = "Follow",
            .walk =
                [](Walker &w) {
                    w.tap("老师");
                    w.tap(sample::teacher.name);
                    // The mark shows only for a teacher not yet followed, which keeps a second
                    // walk from tapping after a follow that the app knows of.
                    if (w.app.showsNamed("notFollowed"))
                        w.tap("关注");
                },
            .isDone =
                [](Walker &w) {
                    // The service's list and the app's own must both have the teacher. After a
                    // lost reply only the first may, and the app catches up at its next login.
                    return studentOf(w).follows.contains(sample::teacher.id)
                           && LikeTeacherData::CheckLikeTeacherStatus(sample::teacher.id);
                },
            // The teachers followed are read at the login.
            .reread = &Walker::startAgain,
            .isOnService = [](Walker &w) { return studentOf(w).follows.contains(sample::teacher.id); },
            .successes = {"关注成功"},
        },
    };
}

// The me tab and the account.
std::vector<Road> personalRoads() {
    // Several of these roads begin on the screen where the fault left the student, when what was
    // typed or picked there is still of use.
    return {
        {
            .name = "MeTab",
            .walk = [](Walker &w) { openMeTab(w); },
            .isDone = [](Walker &w) { return w.app.screen() == "InfoView" && w.sees("￥200.00"); },
        },
        {
            .name = "Coins",
            .walk = [](Walker &w) { openMeTab(w, {"余额"}); },
            .isDone = [](Walker &w) { return w.app.screen() == "MyCoinView" && w.sees("￥200.00"); },
        },
        {
            .name = "Messages",
            .walk =
                [](Walker &w) {
                    openMeTab(w, {"消息"});
                    if (w.sees("暂时没有消息")) {
                        // Pulling down by 1100 units makes an empty list load again. The drag goes
                        // straight to the app, hence the `step` after it.
                        w.app.drag({540, 400}, {540, 1500});
                        w.step();
                    }
                    // The group is opened only if the message is not on show already.
                    if (!w.sees("按时进入课堂"))
                        w.tap("上课提醒");
                },
            // A failed read receipt is not sent again, and the message stays read on the phone.
            .isDone = [](Walker &w) { return w.app.screen() == "MyMessageView" && w.sees("按时进入课堂"); },
        },
        {
            .name = "Feedback",
            .prepare =
                [](Walker &w) {
                    // Set up before the app starts, so that it answers the very first feedback
                    // sent. It notes the text before it replies, and `isDone` and `isOnService`
                    // rely on that note as the service's side of the story.
                    w.service.pdu("2010", [&w](const standin::Request &request) {
                        w.received << request.text("content");
                        return standin::Reply(standin::success());
                    });
                },
            .walk =
                [](Walker &w) {
                    // A failed submission leaves the form open. The second walk stays on it,
                    // because opening it anew would not prove that the text had been kept.
                    if (w.app.screen() != "FeedBackView")
                        openMeTab(w, {"意见反馈"});
                    // Text that is still there is not typed again; sending it as it stands shows
                    // that the student need not repeat it.
                    if (!w.sees(kOpinion))
                        w.fill("请写下你的问题", kOpinion);
                    w.tap("提交");
                },
            .isDone = [](Walker &w) { return w.received.contains(kOpinion) && w.app.screen() == "InfoView"; },
            .keeps =
                [](Walker &w) {
                    // The text is looked for only while the form is open. After the form has
                    // closed there is nothing on screen to keep.
                    if (w.app.screen() == "FeedBackView") {
                        EXPECT_TRUE(w.sees(kOpinion)) << "the text is lost";
                    }
                },
            .isOnService = [](Walker &w) { return w.received.contains(kOpinion); },
            .successes = {"提交成功"},
        },
        {
            .name = "Sex",
            .walk =
                [](Walker &w) {
                    // Goes in from the me tab each time. Choosing the same sex twice leads to the
                    // same end, so no check for an earlier success is needed.
                    openMeTab(w, {"个人资料", "性别"});
                    w.tap("女");
                },
            .isDone = [](Walker &w) { return studentOf(w).sex == 1 && AccountData::Sex() == "1"; },
            .isOnService = [](Walker &w) { return studentOf(w).sex == 1; },
        },
        {
            .name = "HeadPicture",
            .walk =
                [](Walker &w) {
                    // While the picture is still on the editing screen it need not be picked
                    // again, and the second walk only confirms it once more.
                    if (w.app.screen() != "DealHeadImgView") {
                        openMeTab(w, {"个人资料", "头像"});
                        w.tap("从相册选一张");
                    }
                    w.tap("完成");
                },
            .isDone = [](Walker &w) { return !studentOf(w).head.isEmpty(); },
            .isOnService = [](Walker &w) { return !studentOf(w).head.isEmpty(); },
            .successes = {"头像修改成功！"},
        },
        {
            .name = "PhoneBinding",
            .account = &sample::freshStudent,
            .walk =
                [](Walker &w) {
                    openSecurity(w);
                    w.tap("未绑定");
                    w.fill("验证手机号", kNewPhone);
                    w.tap("获取验证码");
                    // The code is read from the service after the request for it, so a second walk
                    // uses the one sent for its own attempt.
                    w.fill("短信验证码", w.service.smsCode(kNewPhone));
                    w.tap("下一步");
                },
            .isDone = [](Walker &w) { return studentOf(w).phone == kNewPhone; },
            .isOnService = [](Walker &w) { return studentOf(w).phone == kNewPhone; },
            .successes = {"手机号绑定成功"},
        },
        {
            .name = "PayPassword",
            .walk =
                [](Walker &w) {
                    openSecurity(w);
                    // The sample student already has a payment password, and this label leads to
                    // changing it.
                    w.tap("已经开启");
                    w.tap("获取验证码");
                    // The code goes to the phone already bound to the account, so it is looked up
                    // under that number.
                    w.fill("请输入验证码", w.service.smsCode(sample::student.phone));
                    w.tap("下一步");
                    w.fill("请输入6-20位支付密码", kNewPayPassword);
                    // The form wants the new password twice, and both entries come from the same
                    // constant so that they match.
                    w.fill("请再次输入支付密码", kNewPayPassword);
                    w.tap("提交");
                },
            .isDone = [](Walker &w) { return studentOf(w).payPassword == kNewPayPassword; },
            .isOnService = [](Walker &w) { return studentOf(w).payPassword == kNewPayPassword; },
            .successes = {"支付密码设置成功"},
        },
    };
}

// Joins the four groups in this order, which is the order that callers get the roads in. The roads
// are moved out of each temporary vector, sparing a copy of their functions and lists. A new group
// has to be named here to be walked at all.
std::vector<Road> makeRoads() {
    std::vector<Road> all;
    for (auto part : {startAndBookingRoads, classAndReviewRoads, demandAndTeachersRoads, personalRoads})
        std::ranges::move(part(), std::back_inserter(all));
    return all;
}

} // namespace

const std::vector<Road> &roads() {
    // Built on the first call and kept until the program ends, so references to single roads stay
    // valid between tests.
    static const auto all = makeRoads();
    return all;
}
