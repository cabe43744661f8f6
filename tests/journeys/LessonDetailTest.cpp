/*
 * Opens the lesson page through the app's own screens or straight from a record, and follows its
 * paper through loading, preview, booking and removal. Tests that need long texts or missing
 * fields change the record from recordFor before push opens the page on it. ExamData holds the
 * paper loaded last for the whole app, while ExamPackage tells whether a paper is stored on the
 * device, so a page's own paper and the current one can differ. Request counts tell a fresh load
 * from a kept paper, which is why the log is cleared just before the visit that counts.
 */
#include "core/base/AppConfig.h"
#include "exams/ExamData.h"
#include "exams/ExamPackage.h"
#include "platform/device/ShareKit.h"
#include "platform/device/Storage.h"
#include "platform/display/Stage.h"
#include "support/BookingJourney.h"
#include "support/ProbeView.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LessonDetail : public BookingJourney {
protected:
    // From the teacher's page, which stays beneath it.
    void openOverTheTeacher(const sample::Offer &lesson) {
        app.tap("老师");
        app.tap(sample::teacher.name);
        app.tap("直播");
        app.tap(lesson.name);
    }
};

TEST_F(LessonDetail, ShowsTheLessonAndPreviewsItsPaperInEitherForm) {
    app.logIn(sample::student);
    service.clearLog();
    // The hanging request holds the page at 0%, so the loading state can be checked before
    // release() lets the answer through.
    service.failNext("/get_mobile_flash", Fault::hang());
    open(sample::freeLesson);
    EXPECT_TRUE(app.shows("0%"));
    EXPECT_FALSE(app.shows("立即预约"));
    app.shot("lesson-loading");
    service.release();
    app.settle();
    for (const auto *text : {"/40", "3月16日", " 45分钟", "￥0.00", "王晓燕  ", "小学 数学 ", "五年级", "2027年3月"})
        EXPECT_TRUE(app.shows(text));
    app.shot("lesson-detail");
    const auto introduction = service.school().lesson(sample::freeLesson)->introduction;
    ASSERT_FALSE(introduction.isEmpty());
    // Walks the tree instead of the screen's texts, so that the whole format can be compared and a
    // second field with the same text would raise the count above 1.
    int introductions = 0;
    for (const auto &node : ViewManager::top()->subtree()) {
        const auto *field = dynamic_cast<const TextField *>(node.get());
        if (field && field->text() == introduction) {
            ++introductions;
            EXPECT_EQ(field->format(), (TextFormat{.size = StyleConfig::F4, .color = StyleConfig::C3})) << "no leading";
        }
    }
    EXPECT_EQ(introductions, 1);
    // One request for the paper's info and one for its file make 2; loading either again would
    // raise the sum.
    EXPECT_EQ(service.count("/get_paper_info") + service.count("/get_mobile_flash"), 2);

    app.tap("目录");
    const auto questions = ExamData::getQuestionList();
    // Dragging 700 pixels to the left turns to the second question, which is index 1.
    app.drag({900, 1200}, {200, 1200});
    EXPECT_TRUE(questions[1]->pageClip->onStage());
    EXPECT_NEAR(questions[1]->pageClip->width(), 1080, 1);
    app.shot("lesson-catalogue");
    // The package stays on the device while the page is open and is deleted when the page closes.
    EXPECT_TRUE(ExamPackage{sample::fractionsPaper}.isStored());
    app.tapNamed("back");
    EXPECT_FALSE(ExamPackage{sample::fractionsPaper}.isStored());
    EXPECT_TRUE(NavManager::isShown());

    // The older form of paper comes with request 1207 and asks for neither of the two paths above.
    // Clearing the log keeps the first lesson's requests out of these counts.
    service.clearLog();
    open(sample::legacyLesson);
    app.tap("目录");
    EXPECT_NEAR(ExamData::getQuestionList()[0]->pageClip->width(), 1080, 1);
    EXPECT_EQ(service.count("1207"), 1);
    EXPECT_EQ(service.count("/get_paper_info") + service.count("/get_mobile_flash"), 0);
}

TEST_F(LessonDetail, DragsFoldTheHeaderAwayAndGoOnScrolling) {
    lesson(sample::freeLesson).introduction = QString("先通分，再把分子相加减，最后约成最简分数。").repeated(40);
    app.logIn(sample::student);
    const auto record = recordFor(sample::freeLesson);
    const QString name = QString("从顶点式到实际问题中的最值：二次函数，").repeated(4);
    record.value().set("examName", name);
    record.value().set("teacherName", QString("欧阳").repeated(12));
    push(record);
    app.shot("lesson-long-texts");
    const auto title = app.texts().filter(name.left(8)).value(0); // the lines that its block holds, and no part of one
    EXPECT_TRUE(name.startsWith(title));
    // The name has 4 times 19, so 76, characters. The title on show must be a leading part of it
    // with 31 to 75 of them.
    EXPECT_GT(title.size(), 30);
    EXPECT_LT(title.size(), name.size());
    // Measured from the tabs, so that the tabs' own move upwards is not taken for scrolling of the
    // text.
    const auto headingBelowTabs = [this] { return app.positionOf("课程介绍").y() - app.positionOf("简介").y(); };
    const qreal atRest = headingBelowTabs();

    // One drag of 300 pixels has to do both: fold the header until the tabs stand near 200, then
    // scroll the introduction by more than 150.
    app.drag({540, 700}, {540, 400}, 800ms); // it begins on the teacher, and is no tap
    EXPECT_FALSE(app.shows("￥0.00"));
    EXPECT_NEAR(app.positionOf("简介").y(), 200, 10);
    EXPECT_LT(headingBelowTabs(), atRest - 150);
    app.shot("lesson-folded");

    app.tap("目录");
    app.drag({540, 900}, {540, 1300});
    EXPECT_TRUE(app.shows("￥0.00"));
    app.drag({540, 1300}, {540, 900});
    EXPECT_FALSE(app.shows("￥0.00"));
    // The catalogue has left the header folded, and the introduction takes that over: a drag of
    // 100 pixels down unfolds it from here.
    app.tap("简介");
    app.drag({540, 900}, {540, 1000});
    EXPECT_TRUE(app.shows("￥0.00"));
    EXPECT_TRUE(app.shows("3月16日"));

    // The title and the info row leave as the fold begins, before the price has slid under the title bar.
    app.press({540, 1000});
    // The finger stays down after 20 pixels, so the checks see the header while the fold has only
    // begun.
    app.moveTo({540, 980}, 20ms);
    EXPECT_FALSE(app.shows("3月16日"));
    EXPECT_FALSE(app.shows(title));
    EXPECT_TRUE(app.shows("￥0.00"));
    app.release();
    app.settle();
}

// On a 3:4 tablet a label keeps its shape about its left edge: its lines break at its box, as on a phone, and are drawn
// three quarters as wide.
TEST_F(LessonDetail, OnATabletLongTextsBreakAtTheirBoxAndAreDrawnNarrower) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    const QString introduction = QString("先通分，再把分子相加减，最后约成最简分数。").repeated(3);
    lesson(sample::freeLesson).introduction = introduction;
    app.logIn(sample::student);
    const auto record = recordFor(sample::freeLesson);
    const QString name = QString("从顶点式到实际问题中的最值：二次函数，").repeated(4);
    record.value().set("examName", name);
    push(record);
    // The box starts at 50 and is AppWidth - 100 wide. With a width of 1080 and three quarters as
    // the correction, the centre is 50 + 0.75 * 980 / 2 = 417.5; text drawn at full width would
    // have it at 540.
    const qreal drawnCentre = 50 + stage().aspectCorrection().width() * (qorin::AppWidth - 100) / 2;
    for (const auto &text : {name.left(30), introduction.left(30)})
        EXPECT_NEAR(app.positionOf(text).x(), drawnCentre, 30) << text.toStdString();
}

TEST_F(LessonDetail, SharesAndPagesThroughItsOwnPaperAfterAVisitToTheTeacher) {
    app.useDevice(Device::Profile::Android, {540, 960});
    app.logIn(sample::student);
    open(sample::freeLesson);
    // Kept from the first lesson, to tell its paper from the one that the second lesson loads.
    const auto questions = ExamData::getQuestionList();

    app.tapNamed("teacher");
    ASSERT_EQ(app.screen(), "TeacherDetailsView");
    app.tap("直播");
    open(sample::longLesson);
    // The teacher's page already lies beneath this second lesson, so the card closes the lesson
    // and uncovers that page instead of stacking another one.
    app.tapNamed("teacher");
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "LessonDetailsView", "TeacherDetailsView"));
    app.tapNamed("back");
    EXPECT_FALSE(NavManager::isShown());
    app.tap("目录");
    app.tapNamed("question3");
    EXPECT_TRUE(questions[2]->pageClip->onStage()); // its own, though the paper loaded last stays the current one
    EXPECT_NE(ExamData::getQuestionList(), questions);

    app.tap("分享");
    EXPECT_EQ(ShareKit::lastContent().title, "分数的加减法\n发现了一个好玩的应用，一起加入吧！");
    EXPECT_EQ(ShareKit::lastContent().imageUrl, AppConfig::SHARE_IMG_URL + "?account=wangxiaoyan&role=0&sex=1");
}

TEST_F(LessonDetail, OverItsTeacherTheCardShowsThatPageWithTheSeatBookedHere) {
    app.logIn(sample::freshStudent);
    openOverTheTeacher(sample::freeLesson);
    app.tap("立即预约");
    ASSERT_TRUE(app.shows("预约成功!"));
    app.tapNamed("teacher");
    EXPECT_EQ(app.screen(), "TeacherDetailsView");
    EXPECT_TRUE(app.shows("已预约"));
}

TEST_F(LessonDetail, AGuestsCardOverTheTeacherOnlyCloses) {
    app.startAsGuest();
    openOverTheTeacher(sample::freeLesson);
    int updates = 0;
    // Counts calls of the page's update callback. For a guest the card only closes the page, so
    // the count must stay 0.
    ViewManager::top()->param().set("update", Value::function({Owner::forever(), [&] { ++updates; }}));
    app.tapNamed("teacher");
    EXPECT_EQ(app.screen(), "NoLoginTeacherDetailsView");
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(NavManager::isShown());
}

TEST_F(LessonDetail, FailedLoadIsRetriedAndAMissingPaperBlocksBooking) {
    app.logIn(sample::student);
    service.failNext("/get_paper_info", Fault::drop());
    service.failNext("/get_paper_info", Fault::answer(standin::failure("试卷不存在")), 2);
    open(sample::freeLesson);
    app.shot("lesson-load-failed");
    // A tap on the failed page loads the paper again, and this time the service answers that it
    // does not exist.
    app.tapAt({540, 1000});
    EXPECT_TRUE(app.shows("试卷不存在"));
    app.tap("目录");
    app.tap("立即预约");
    EXPECT_TRUE(app.shows("加载习题出错!"));
    EXPECT_THAT(steps(), IsEmpty());
}

TEST_F(LessonDetail, WithoutAPublishTimeTheDateIsDashes) {
    app.logIn(sample::student);
    const auto record = recordFor(sample::legacyLesson);
    record.value().remove("operationTime");
    push(record);
    // A missing time read as 0 would show a date in 1970.
    EXPECT_FALSE(app.shows("1970年"));
    EXPECT_EQ(app.texts().count("--"), 2); // the book, which is never given, and the date
}

TEST_F(LessonDetail, PaperIdCannotNameAnotherFileToDelete) {
    app.logIn(sample::student);
    // Writing other.zip makes sure that examRes exists, so that a path such as examRes/../keep.zip
    // would really lead to keep.zip.
    ASSERT_TRUE(Storage::write("examRes/other.zip", "a") && Storage::write("keep.zip", "b"));
    const auto record = recordFor(sample::legacyLesson);
    record.value().set("examId", "../keep");
    push(record);
    app.tapNamed("back");
    EXPECT_TRUE(Storage::exists("keep.zip"));
}

TEST_F(LessonDetail, PastLessonKeepsItsPaperAndLeadsToTheReview) {
    app.logIn(sample::student);
    // The probe takes the place of the review screen, so the test can end at the handover and
    // compare the param passed on with the record.
    ProbeView::registerAs({"ReviewLesson"});
    const auto record = recordFor(sample::pastLesson, {.showType = LessonRecord::SHOW_REVIEW, .hideNva = true});
    push(record);
    app.tapNamed("back");
    EXPECT_TRUE(ExamPackage{sample::fractionsPaper}.isStored());

    service.clearLog();
    push(record);
    EXPECT_EQ(service.count("/get_paper_info"), 0);
    app.shot("lesson-review");
    app.tap("回顾课程");
    EXPECT_EQ(app.screen(), "ReviewLesson");
    EXPECT_EQ(ViewManager::top()->param(), record.value());
}

TEST_F(LessonDetail, OnlyAVisitForBookingLoadsTheKeptPaperAgain) {
    app.logIn(sample::student);
    // Each row holds the showType of the second visit and the number of paper requests expected
    // from it; an empty type does not count as booking.
    const std::pair<QString, int> rows[] = {{LessonRecord::SHOW_REVIEW, 0},
                                            {"", 0},
                                            {LessonRecord::SHOW_APPOINTLIST, 1},
                                            {LessonRecord::SHOW_APPOINTFRIST, 1}};
    for (const auto &[showType, requests] : rows) {
        SCOPED_TRACE(showType.toStdString());
        // A first visit as a review leaves the paper stored in each round, whatever the round
        // before did. Only then is the log cleared and the type changed, so that just the second
        // visit is counted.
        const auto record = recordFor(sample::pastLesson, {.showType = LessonRecord::SHOW_REVIEW, .hideNva = true});
        push(record);
        app.tapNamed("back");
        service.clearLog();
        record.value().set("showType", showType);
        push(record);
        EXPECT_EQ(service.count("/get_paper_info"), requests);
        app.tapNamed("back");
    }
}

} // namespace
