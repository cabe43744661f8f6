/*
 * Drives the 我的 tab through whole sessions of the app, tapping by visible text and then reading
 * texts, tiles, pixels and the requests the service has logged. The fixture's helpers walk a
 * screen's node tree or sample its colours, so the screen must be open first; the tests get there
 * by a login or a guest start, followed by tapThroughMeTab in most cases. A fault is armed before
 * the tap that sends the request it is meant for. New marks, the balance and the pending login
 * data are state shared with the app, and some tests write them directly.
 */
#include "account/PayCenter.h"
#include "core/base/ClientDataManager.h"
#include "core/base/HeadData.h"
#include "core/base/StyleConfig.h"
#include "core/session/NoLoginData.h"
#include "core/shell/ViewManager.h"
#include "platform/data/Json.h"
#include "platform/display/Picture.h"
#include "support/AccountJourney.h"
#include "support/MeTabTaps.h"
#include "widgets/InfoListBox.h"

namespace {

using standin::Fault;
using testing::ElementsAre;

// Picks out the 2400 requests whose type is 4, so that counts, faults and last bodies concern the
// saving of the profile alone.
const standin::Match kProfileUpdate{"2400", "type", 4};

class MeTabJourney : public AccountJourney {
protected:
    // Returns the names of the tiles marked new in the order in which the tree yields them, which
    // the ElementsAre checks rely on. InfoView must exist when this runs, since the result of find
    // is used at once; a guest has NoLoginInfoView instead.
    static QStringList badges() {
        QStringList names;
        for (const auto &node : ViewManager::find("InfoView")->subtree())
            if (const auto tile = std::dynamic_pointer_cast<InfoListBox>(node); tile && tile->isNew())
                names.append(tile->name());
        return names;
    }

    // QImage's == compares the pixels and not the identity, so a head drawn from another copy of
    // the same picture still matches.
    static bool holdsPicture(const QString &screen, const QImage &wanted) {
        return std::ranges::any_of(ViewManager::find(screen)->subtree(), [&](const auto &node) {
            const auto picture = std::dynamic_pointer_cast<Picture>(node);
            return picture && picture->image() == wanted;
        });
    }

    // The ground is white between the rows, and grey below the last one down to the tab bar.
    void expectRowsOnWhite(const QList<qreal> &tops) const {
        // The mask clears the alpha bits, so that only red, green and blue are compared.
        const auto rgbAt = [this](qreal y) { return app.colorAt({540, y}) & RGB_MASK; };
        for (const qreal top : tops) {
            // For a top of 988 the three samples lie at 1088, inside the row, at 1135, on its last
            // unit, and at 1136.5, in the gap of two units before the next row at 1138.
            EXPECT_EQ(rgbAt(top + 100), StyleConfig::C0) << top;
            EXPECT_EQ(rgbAt(top + 147), StyleConfig::C7) << top;
            // Below the last row the grey begins at once, while the gap between two rows shows the
            // white ground.
            EXPECT_EQ(rgbAt(top + 148.5), top == tops.back() ? StyleConfig::C6 : StyleConfig::C0) << top;
        }
        EXPECT_EQ(rgbAt(1750), StyleConfig::C6);
    }

    // Starts and ends on the tab with its bar shown, so that calls can follow one another. The
    // checks are EXPECTs: after a wrong screen the back tap is still made.
    void visit(const QString &text, const QString &screen) {
        app.tap(text);
        EXPECT_EQ(app.screen(), screen);
        EXPECT_FALSE(NavManager::isShown()) << qPrintable(screen);
        app.tapNamed("back");
        EXPECT_TRUE(NavManager::isShown()) << qPrintable(screen);
    }

    // The profile travels as JSON text inside the body's params field and so needs a parse of its
    // own. A profile update must have been sent before, or there is nothing to dereference.
    [[nodiscard]] Value sentProfile() const {
        return *Json::parse(service.lastBody(kProfileUpdate)["params"].toText());
    }
};

TEST_F(MeTabJourney, TheFirstVisitShowsTheHintOnce) {
    // Set before the login, so that the tab reads this balance; 12.5 also shows that two decimals
    // are written, as ￥12.50.
    service.school().student(sample::student)->coins = 12.5;
    app.logIn(sample::student);
    app.tap("我的");
    // The guide is sent percent-encoded: %22%3A1 is a closing quote, a colon and a 1, so the flag
    // is expected to be set to 1.
    EXPECT_THAT(service.lastBody("2700")["guide"].toText().toStdString(),
                testing::HasSubstr("m_do_set_headImg%22%3A1"));
    app.shot("me-hint");
    app.tapAt({87, 1065}); // the hole lets no tap through
    app.tap("我知道啦");
    EXPECT_TRUE(app.shows("李小明"));
    EXPECT_TRUE(app.shows("￥12.50"));
    EXPECT_THAT(badges(), ElementsAre("MyMessage"));
    app.shot("me-tab");

    app.tap("老师");
    app.tap("我的");
    EXPECT_FALSE(app.shows("我知道啦"));
    // The count covers both visits: the second one neither shows the hint nor reports it again.
    EXPECT_EQ(service.count("2700"), 1);
}

TEST_F(MeTabJourney, EachEntryOpensItsScreenAndBackRestoresTheTabBar) {
    app.logIn(sample::student);
    tapThroughMeTab(app);
    visit("余额", "MyCoinView");
    visit("我的课程", "MyAppointViewList");
    visit("课程回顾", "MyReviewList");
    visit("历史点播", "DemandHistoryListView");
    visit("关注的老师", "LikeTeacherView");
    visit("收藏", "CollectionLessonView");
    visit("消息", "MyMessageView");
    visit("个人资料", "SetInfoView");
    visit("关于", "AboutApp");
    visit("意见反馈", "FeedBackView");
}

TEST_F(MeTabJourney, TheTilesAreParted359And720UnitsIn) {
    app.useDevice(Device::Profile::Android, {1080, 1920}); // a unit to a pixel
    app.logIn(sample::student);
    tapThroughMeTab(app);
    for (const qreal divider : {359, 720}) {
        const QPointF onIt{divider, 430}; // in the first row, 30 under the header
        EXPECT_EQ(app.colorAt(onIt) & RGB_MASK, StyleConfig::C7) << divider;
        // One unit further right the line colour must be gone, so the divider at 359 ends before
        // 360.
        EXPECT_NE(app.colorAt(onIt + QPointF(1, 0)) & RGB_MASK, StyleConfig::C7) << divider;
    }
}

TEST_F(MeTabJourney, TheRowsStand148HighAtStepsOf150OnAWhiteGround) {
    app.useDevice(Device::Profile::Android, {1080, 1920});
    app.logIn(sample::student);
    tapThroughMeTab(app);
    // Four rows in steps of 150 end at 1438 + 148 = 1586, well above the grey sample at 1750.
    expectRowsOnWhite({988, 1138, 1288, 1438});
    // The first row begins at 988, so 987 is the last unit of the band.
    for (const qreal y : {941, 987}) // the band under the tiles
        EXPECT_EQ(app.colorAt({540, y}) & RGB_MASK, StyleConfig::C6) << y;
}

TEST_F(MeTabJourney, AGuestsRowsStandOnAWhiteGroundToo) {
    app.useDevice(Device::Profile::Android, {1080, 1920});
    app.startAsGuest();
    tapThroughMeTab(app);
    expectRowsOnWhite({400, 550, 700});
}

TEST_F(MeTabJourney, BadgesFollowTheMarksAndOutlastAFailedCount) {
    app.logIn(sample::student);
    ClientDataManager::addOrderLessonData(sample::bookedLesson);
    ClientDataManager::addLesson(sample::collectedDemand, ClientDataManager::KeyColllection);
    tapThroughMeTab(app);
    EXPECT_THAT(badges(), ElementsAre("MyLesson", "collectionLesson", "MyMessage"));

    ClientDataManager::clearNewMarks();
    // The message badge has to outlast each kind of failure of the count: no reply, a reply
    // without content and an expired session. The missing 确定 shows that none of them raises an
    // alert, not even the last.
    for (const auto &fault :
         {Fault::drop(), Fault::answer(Value::record()), Fault::answer(standin::sessionExpired())}) {
        service.failNext("1020", fault);
        visit("个人资料", "SetInfoView");
        EXPECT_THAT(badges(), ElementsAre("MyMessage"));
        EXPECT_FALSE(app.shows("确定"));
    }

    // Both marks are made while the tab is open. The return from the first visit brings up the
    // collection's badge, but the history's only appears once its own list has been opened.
    ClientDataManager::addLesson(sample::paidDemand, ClientDataManager::keyDemand);
    ClientDataManager::addLesson(sample::collectedDemand, ClientDataManager::KeyColllection);
    visit("个人资料", "SetInfoView");
    EXPECT_THAT(badges(), ElementsAre("collectionLesson", "MyMessage")) << "the history's badge waits for its list";
    visit("历史点播", "DemandHistoryListView");
    EXPECT_THAT(badges(), ElementsAre("History", "collectionLesson", "MyMessage"));
}

TEST_F(MeTabJourney, AnUnknownBalanceIsFetchedAtEachOpening) {
    app.logIn(sample::student);
    // Overwritten after the login, so that the tab has to fetch the balance itself. The fault hits
    // only the next request, which leaves the second opening to succeed.
    PayCenter::NowCoin = PayCenter::kUnknownBalance;
    service.failNext(QUrl(PayCenter::BALANCE_URL).path(), Fault::drop());
    tapThroughMeTab(app);
    EXPECT_TRUE(app.shows("获取失败"));
    EXPECT_FALSE(app.shows("RMB"));

    app.tap("老师");
    app.tap("我的");
    EXPECT_TRUE(app.shows("￥200.00"));
    EXPECT_TRUE(app.shows("RMB"));
}

TEST_F(MeTabJourney, ANewNameAndSexShowOnBothScreens) {
    // With this portrait the default heads are shown, so the picture must follow the sex chosen at
    // the end.
    service.school().student(sample::student)->portrait = -1;
    app.logIn(sample::student);
    tapThroughMeTab(app, {"个人资料"});
    app.shot("personal-data");
    app.tap("姓名");
    app.shot("personal-name");
    // The space and the digit break the rule for names, and the app refuses the text without
    // sending it.
    app.fill("李小明", "ab 1");
    app.tap("保存");
    EXPECT_TRUE(app.shows("姓名只能全是汉字或全是英文字母"));
    EXPECT_EQ(service.count(kProfileUpdate), 0);

    app.fill("ab 1", "李明");
    app.key(Qt::Key_Return);
    EXPECT_EQ(service.count(kProfileUpdate), 0); // only the save label saves
    service.failNext(kProfileUpdate, Fault::answer(standin::failure("")));
    app.tap("保存");
    EXPECT_TRUE(app.shows("接口报错"));
    // A refused save leaves the stored name alone, while the form keeps the typed one; the next
    // tap on 保存 therefore needs no retyping.
    EXPECT_EQ(AccountData::RealName(), "李小明");
    app.tap("保存");
    // As long as only the name has been changed the sex goes out as text; once it is picked on
    // this screen it goes out as a number.
    EXPECT_TRUE(sentProfile()["sex"].isText());

    app.tap("性别");
    app.tap("女");
    EXPECT_TRUE(sentProfile()["sex"].isNumber());
    EXPECT_EQ(sentProfile()["realName"], "李明");
    EXPECT_TRUE(app.shows("李明"));
    EXPECT_TRUE(app.shows("女"));
    EXPECT_TRUE(holdsPicture("SetInfoView", HeadData::defaultHead(1)));
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("李明"));
    EXPECT_TRUE(holdsPicture("InfoView", HeadData::defaultHead(1)));
}

TEST_F(MeTabJourney, AGuestCancelsALoginAndThenLogsIn) {
    app.startAsGuest();
    tapThroughMeTab(app, {"问卷调查"});
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/web/questionnaire")));
    app.shot("me-guest");
    app.tap("登录");
    app.tap("取消");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginInfoView"));
    EXPECT_TRUE(NavManager::isShown());

    // These entries name lesson screens, yet a login begun from this tab must end on InfoView
    // alone.
    NoLoginData::cacheData = {{"LessonView", {}}, {"LessonDetailsView", Value::record()}};
    app.tap("登录");
    logInByForm(sample::student.account, sample::student.password);
    EXPECT_THAT(app.screens(), ElementsAre("InfoView"));
}

TEST_F(MeTabJourney, LogoutAsksFirstAndLeavesAGuest) {
    app.logIn(sample::student);
    tapThroughMeTab(app, {"个人资料", "退出登录", "取消"});
    EXPECT_TRUE(AccountData::isLoggedIn());

    // Clears the requests made while logged in, so that the loop judges only those from the logout
    // on.
    service.clearLog();
    app.tap("退出登录");
    app.tap("确定");
    for (const auto &request : service.requests())
        EXPECT_FALSE(request.has("token")) << qPrintable(request.name());
    app.tap("取消");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginInfoView"));
    EXPECT_TRUE(NavManager::isShown());

    // A new start shows whether the logout was stored: the app must come up as a guest.
    restart();
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
}

} // namespace
