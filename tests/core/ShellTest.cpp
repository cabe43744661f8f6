/*
 * Drives the app's shell through simulated taps, drags, keys and clock steps: alerts, the screen
 * lock, toasts, buttons, cover pictures, the scaling of the layers and the splash. The Shell tests
 * call the static managers or place widgets on a page, then compare the strings their callbacks
 * left in the log, or count what still hangs in qorin::PopSp, where alerts and toasts are drawn.
 * The Layers tests run one body over a table of devices, which have to be chosen before the base
 * SetUp runs. The Start tests begin with the app's launch, so whatever the launch should find is
 * written before it.
 */
#include "core/base/AccountData.h"
#include "core/base/BaseBitMap.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/shell/AlertManager.h"
#include "core/shell/GuideWindow.h"
#include "core/shell/LockScreenManager.h"
#include "platform/device/Settings.h"
#include "platform/device/Storage.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "support/Journey.h"
#include "widgets/BaseBtn.h"
#include "widgets/BitMapBtn.h"
#include "widgets/GlobalBtn.h"
#include "widgets/PopMessageManager.h"
#include "widgets/ScaleBtn.h"

using testing::ElementsAre;

class Shell : public AppTest {
protected:
    // Opens an alert whose answers end up in the log. The star is appended as text and is empty
    // when the alert gives none, so a plain alert logs "甲 ok" and a rating of two stars logs "123
    // ok2".
    void ask(const QString &text, AlertType type) {
        AlertManager::ask(
            text, type,
            {Owner::forever(), [=, this](const Value &data) { log << text + " ok" + data["star"].toText(); }},
            {Owner::forever(), [=, this] { log << text + " cancel"; }});
    }

    QStringList log;
};

TEST_F(Shell, OneOkAnswersAndClosesEveryOpenAlert) {
    ask("甲", AlertType::Ok);
    ask("乙", AlertType::YesNo);
    const auto shown = qorin::PopSp->children();
    ASSERT_EQ(shown.size(), 3); // one dim, and the second box over the first, which stays drawn
    EXPECT_TRUE(std::ranges::all_of(shown, &Node::isVisible));
    EXPECT_EQ(shown[1]->bounds().center(), shown[2]->bounds().center());
    // Opens a new alert from inside the announcement of the OK. It has to survive the closing of
    // the other two, so the closing may not sweep away what a listener has just opened.
    AlertManager::Dis.once(AlertManager::OK_CLICK, Owner::forever(), [this] { ask("丙", AlertType::Understood); });
    app.tap("确定");
    EXPECT_THAT(log, ElementsAre("甲 ok", "乙 ok"));
    EXPECT_TRUE(app.shows("丙"));

    // Closes 丙 without an answer: the log checked below has no entry for it.
    AlertManager::HideAlert();
    ask("123", AlertType::Rating);
    app.tapNamed("star2");
    app.shot("core-rating");
    app.tap("确定");
    EXPECT_THAT(log, ElementsAre("甲 ok", "乙 ok", "123 ok2"));
    // Counts the dim as well, so it must go together with the last box.
    EXPECT_EQ(qorin::PopSp->childCount(), 0);
}

TEST_F(Shell, CancellingTheQuitQuestionLeavesAlertsThatOnlyAnOkMayClose) {
    ask("修复了一些问题", AlertType::ForcedUpdate);
    ask("网络异常", AlertType::Ok);
    // The back key puts the quit question over the two open alerts. Cancelling it must take away
    // that question alone, since the taps that follow still need both alerts.
    app.backKey();
    app.shot("core-quit");
    app.tap("取消");
    EXPECT_FALSE(Device::hasExited());
    app.tap("确定");
    // Two taps on the update button give one log entry, and the box is still there afterwards: a
    // forced update reports its first tap and does not close.
    app.tap("前往更新");
    app.tap("前往更新");
    EXPECT_THAT(log, ElementsAre("网络异常 ok", "修复了一些问题 ok"));
    EXPECT_TRUE(app.shows("更新日志"));
    // In the box's top 120 units, from where a centred title's top would be: a screen taller than the design draws it
    // less high.
    EXPECT_NEAR(app.positionOf("更新日志").y(), (qorin::AppHeight - 640) / 2 + 60, 10);

    // Puts an account record in place, so that the last check shows quitting has dropped it.
    AccountData::Data = Value::record();
    app.backKey();
    app.tap("确定");
    EXPECT_TRUE(Device::hasExited());
    EXPECT_FALSE(AccountData::isLoggedIn());
}

TEST_F(Shell, OneUnlockEndsEveryLockAndLaterAlertsStayWithinReach) {
    // Covers x 90 to 990 and y 300 to 410, so the taps at (540, 350) fall on it whenever nothing
    // above takes them.
    place<BaseBtn>({90, 300}, QSizeF(900, 110), "提交")->on(PointerEvent::Click, &page(), [this] { log << "tap"; });
    LockScreenManager::Lock(true, LockScreenManager::Caption::UpdateCheck);
    ask("甲", AlertType::Ok);
    // Locks a second time with the alert already open; the alert must still take the tap on its
    // button.
    LockScreenManager::Lock();
    app.tap("确定");
    app.shot("core-lock");
    // Falls under the lock and logs nothing. The same tap after UnLock gives the single "tap",
    // which also shows that locks are not counted: two calls of Lock end with one UnLock.
    app.tapAt({540, 350});
    LockScreenManager::UnLock();
    app.tapAt({540, 350});
    EXPECT_THAT(log, ElementsAre("甲 ok", "tap"));
}

TEST_F(Shell, AToastWrapsAndGoesByItself) {
    // Thirty characters, too long for one line, so the toast takes its full width of 950 and
    // wraps.
    PopMessageManager::addMessage(QString("很长的提示").repeated(6));
    EXPECT_EQ(qorin::PopSp->width(), 950);
    app.shot("core-toast");
    app.advance(2s);
    EXPECT_TRUE(app.shows("很长的提示"));
    // The toast is still there after 2 s and gone after 2.6 s; the test leaves open when in
    // between it goes.
    app.advance(600ms);
    EXPECT_EQ(qorin::PopSp->childCount(), 0);
}

TEST_F(Shell, ToastsWithinTheirTimeLieOnTopOfOneAnotherAtOnePlace) {
    PopMessageManager::addMessage("第一条提示");
    app.advance(1s);
    PopMessageManager::addMessage("第二条提示");
    const auto toasts = qorin::PopSp->children();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_EQ(toasts[0]->pos(), toasts[1]->pos());
    EXPECT_EQ(toasts[1]->bounds(), toasts[0]->bounds());
    app.shot("core-toasts");
    // The first toast is now 2.6 s old and the second 1.6 s, so one is left. The second neither
    // prolongs the first nor goes with it.
    app.advance(1600ms);
    EXPECT_EQ(qorin::PopSp->childCount(), 1);
}

TEST_F(Shell, ButtonsReportTheTapsThatAreTheirs) {
    // The button owns its own listener, and the name is captured by value because the lambda
    // outlives this call.
    const auto note = [this](const Ref<Node> &button, const QString &type, const QString &as) {
        button->on(type, button.get(), [this, as] { log << as; });
    };
    const auto filled = place<BaseBtn>({0, 0}, QSizeF(200, 100), "实心");
    const auto outlined = place<GlobalBtn>({0, 200}, QSizeF(200, 100), "空心");
    const auto choice =
        place<BitMapBtn>({0, 400}, "/res/global/bt_display_n.png", "/res/global/bt_display_s.png", QSizeF(200, 100));
    const auto back = place<ScaleBtn>({500, 650}, "/res/global/bt_back_n.png");
    Comm::drawClickAreaScaleBtn(back);
    note(filled, PointerEvent::Click, "filled");
    note(outlined, GlobalBtn::BTN_CLICK, "outlined");
    note(choice, BitMapBtn::CLICK, "choice");
    note(back, ScaleBtn::CLICK, "back");

    // Both drags start on a button and end far off it. The filled one logs nothing, as its click
    // needs the release on the button, while the outlined one reports all the same.
    app.drag({100, 50}, {800, 900});
    app.drag({100, 250}, {800, 900});
    // From here on the outlined button is silent: its single log entry comes from the drag.
    outlined->setUnActive();
    app.tapAt({100, 250});
    app.tapNode(*choice);
    // The second tap on a button already chosen is not announced again.
    app.tapNode(*choice);
    // One tap lies 40 units beyond the right edge and one 40 beyond the left, yet "back" is logged
    // once: the widened click area does not reach equally far on both sides.
    app.tapAt({back->bounds().right() + 40, 650});
    app.tapAt({back->bounds().left() - 40, 650});
    EXPECT_THAT(log, ElementsAre("outlined", "choice", "back"));

    // Only an outlined button of the plain type goes grey.
    log.clear();
    const auto squared = place<GlobalBtn>({0, 800}, QSizeF(200, 100), "方角", GlobalBtn::Style{.type = 3});
    note(squared, GlobalBtn::BTN_CLICK, "squared");
    squared->setUnActive();
    app.tapAt({100, 850});
    EXPECT_THAT(log, ElementsAre("squared"));
}

TEST_F(Shell, APressPictureReturnsToItsBaseAsTheFingerSlidesOff) {
    const auto button = place<BitMapBtn>({0, 0}, "/res/global/bt_backtop.png", "/res/global/bt_backtop_pressed.png",
                                         QSizeF(400, 400), BitMapBtn::Mode::Press);
    const QPointF centre(200, 200);
    // The comparisons need the two pictures to differ in colour at the centre, which the check
    // after the press makes sure of.
    const auto base = app.colorAt(centre);
    app.press(centre);
    EXPECT_NE(app.colorAt(centre), base);
    app.moveTo({800, 1200});
    EXPECT_EQ(app.colorAt(centre), base);
    // Sliding back onto the button with the finger still down does not bring the pressed picture
    // back; that takes a new press.
    app.moveTo(centre);
    EXPECT_EQ(app.colorAt(centre), base);
    app.release();
    app.press(centre);
    app.release();
    EXPECT_EQ(app.colorAt(centre), base);
}

TEST_F(Shell, RequestsForOneCoverShareAnAnswerAndAMissingOneGetsTheDefault) {
    QList<QImage> covers;
    for (const int subject : {2, 99, 2}) {
        const auto path = BaseBitMap::getSubjectImgPathById(subject);
        // The listener is set before the request, so an answer given at once would not be missed.
        // Two of the three wait for the same path.
        BaseBitMap::Dis.once(path, Owner::forever(), [&](const Value &data) { covers << data["bmp"].as<QImage>(); });
        BaseBitMap::getBitMapByLoad(path);
    }
    app.settle();
    ASSERT_EQ(covers.size(), 3);
    // The answers do not follow the order of the requests: the default for subject 99 comes first,
    // then the two for subject 2.
    EXPECT_EQ(covers[0], BitMapDataManager::getBitMapData("/res/global/book/default.jpg"));
    EXPECT_NE(covers[1], covers[0]);
    // Equal cache keys mean that both QImages refer to the same pixel data, so the cover was not
    // decoded once for each request.
    EXPECT_EQ(covers[1].cacheKey(), covers[2].cacheKey());
}

struct Start : Journey {};

// One device and what its layers should measure. PrintTo lets GoogleTest name the row in a failure
// instead of dumping its bytes.
struct LayerCase {
    const char *name;
    Device::Profile profile;
    QSize screen;
    bool testBuild;
    QSizeF visible;   // what the layers fill upright
    QSizeF onItsSide; // the screen, which they fill in landscape
    friend void PrintTo(const LayerCase &row, std::ostream *out) { *out << row.name; }
};

class Layers : public AppTest, public testing::WithParamInterface<LayerCase> {
    // The host setting and the device must be in place before the base SetUp, since the layers are
    // measured against them.
    void SetUp() override {
        if (GetParam().testBuild)
            Settings::set("service/host", "qa.localhost");
        app.useDevice(GetParam().profile, GetParam().screen);
        AppTest::SetUp();
    }
};

TEST_P(Layers, FillTheVisibleAreaUprightAndTheWholeScreenOnItsSideWhileLabelsKeepTheirAspect) {
    // A label is counter-scaled for the screen as it stands when the label is made.
    const auto keepsAspect = [] {
        // m11 and m22 are the horizontal and vertical scale down to the screen. On a 1080x2400
        // screen the 1080x1920 design is stretched by 1 and 1.25, so without the counter-scaling
        // they would differ.
        const auto toScreen = qorin::PopSp->add<BaseText>("字", 100, 40)->globalTransform();
        EXPECT_NEAR(toScreen.m11(), toScreen.m22(), 1e-9);
    };
    EXPECT_EQ(QSizeF(qorin::GlobalWidth, qorin::GlobalHeight), GetParam().visible);
    const QPointF top = Device::visibleArea().topLeft();
    // The far corner of the upright design must land on the far corner of the visible area. The
    // area's origin is subtracted because it need not be the window's: on the iOS tablet the area
    // is 60 pixels shorter than the 2048 of the screen.
    EXPECT_EQ(qorin::ViewSp->localToGlobal({1080, 1920}) - top,
              QPointF(GetParam().visible.width(), GetParam().visible.height()));
    keepsAspect();

    Comm::Rotate(Orientation::Landscape);
    const QSizeF side = stage().size();
    EXPECT_EQ(side, GetParam().onItsSide);
    EXPECT_EQ(qorin::ViewSp->localToGlobal({1920, 1080}), QPointF(side.width(), side.height()));
    // Index 1 belongs to the design's long side and index 0 to its short one: 2400 / 1920 = 1.25
    // and 1080 / 1080 = 1 on the tall Android screen.
    EXPECT_DOUBLE_EQ(qorin::ScaleFullArr[1] * 1920, side.width());
    EXPECT_DOUBLE_EQ(qorin::ScaleFullArr[0] * 1080, side.height());
    keepsAspect();
}

// The row names become part of the test names, so GoogleTest needs them unique and without spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    , Layers,
    testing::Values(LayerCase{"TallAndroid", Device::Profile::Android, {1080, 2400}, false, {1080, 2400}, {2400, 1080}},
                    // iOS lays its status bar over the top of the window, and hides it on its side
                    LayerCase{"IosTablet", Device::Profile::Ios, {1536, 2048}, false, {1536, 1988}, {2048, 1536}},
                    LayerCase{"AndroidTestBuild", Device::Profile::Android, {1080, 1920}, true, {420, 630}, {630, 420}},
                    LayerCase{"IosTestBuild", Device::Profile::Ios, {1080, 1920}, true, {420, 630}, {649, 420}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Start, ATestBuildSaysSoInItsSmallWindow) {
    Settings::set("service/host", "qa.localhost");
    app.start();
    EXPECT_TRUE(app.shows("测试版本:1.4.8"));
    EXPECT_EQ(Device::visibleArea().size(), QSize(420, 630));
    app.shot("core-splash-test-build");
    Comm::Rotate(Orientation::Landscape);
    EXPECT_EQ(qorin::ViewSp->localToGlobal({1920, 1080}), QPointF(stage().size().width(), 420));
}

TEST_F(Start, TheSplashLoadsWhatIsDueAndStaysForThreeSeconds) {
    QImage advert(8, 8, QImage::Format_RGB32);
    advert.fill(Qt::red);
    Storage::write("adDir/7.jpg", Images::encodeJpeg(advert));
    // One advert that decodes and one that does not: the broken file may not keep the splash from
    // going on.
    Storage::write("adDir/8.jpg", "no picture");
    ClientDataManager::saveData(ClientDataManager::AdVerId, "{}");
    // With the guide marked as shown its pictures are not due, and the check below finds them not
    // loaded.
    GuideWindow::markShown();
    app.start();
    app.shot("core-splash");
    EXPECT_FALSE(BitMapDataManager::getBitMapData("/adDir/7.jpg").isNull());
    EXPECT_TRUE(BitMapDataManager::getBitMapData(GuideWindow::pictures().first()).isNull());
    // 2900 ms and then 100 ms make the three seconds: no screen is open just before, and one is
    // just after.
    Clock::advance(2900ms);
    EXPECT_EQ(app.screen(), "");
    app.advance(100ms);
    EXPECT_NE(app.screen(), "");
}

TEST_F(Start, AnAnswerPictureThatIsNoPictureReportsAnError) {
    app.startEmpty();
    QStringList log;
    // Spoils the first request alone. Asking for the same name again then succeeds, so a failed
    // picture is not remembered as failed.
    service.failNext(standin::Fault::garble());
    for (const auto &name : {sample::answerPhoto, sample::answerPhoto, QString("absent.jpg")}) {
        BitMapDataManager::loadImage(name, {Owner::forever(), [&] { log << "picture"; }},
                                     {Owner::forever(), [&] { log << "error"; }});
        // Finishing each load before the next begins keeps the log in the order of the names.
        app.settle();
    }
    EXPECT_THAT(log, ElementsAre("error", "picture", "error"));
}
