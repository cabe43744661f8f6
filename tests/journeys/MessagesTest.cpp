/*
 * Exercises the message list: reading, marking, deleting, refreshing and scrolling, and what the
 * next student gets to see of it. The fixture's constructor logs in and opens the 我的 tab, and each
 * test then opens the list by tapping 消息. stored() is the service's own copy, so a test changes it
 * before the list is fetched, or pulls the list afterwards. The 2500 requests are told apart by
 * their type, which lets one kind be refused, held or counted by itself.
 */
#include "core/base/LanguageManager.h"
#include "support/AccountJourney.h"
#include "support/Lists.h"
#include "support/MeTabTaps.h"

namespace {

using standin::Fault;

const standin::Match kList{"2500", "type", 3};
const standin::Match kDelete{"2500", "type", 4};
const standin::Match kMarkRead{"2500", "type", 5};
const standin::Match kMarkAll{"2500", "type", 6};

class Messages : public AccountJourney {
protected:
    // Stops short of the list, which is first fetched when 消息 is tapped. A test body can therefore
    // still add messages or arm a fault for that first fetch.
    Messages() {
        app.logIn(sample::student);
        tapThroughMeTab(app);
    }

    [[nodiscard]] std::vector<standin::Message> &stored() {
        return service.school().student(sample::student)->messages;
    }
    // Drags 500 units to the left at the height of the title, so the row has to be on the screen.
    void swipe(const QString &title) {
        const qreal y = app.positionOf(title).y();
        app.drag({900, y}, {400, y});
    }
    // A drag of 1100 units downwards, which makes the list fetch itself again.
    void pull() { app.drag({540, 400}, {540, 1500}); }
    void choose(const QString &entry) {
        app.tapNamed("menu");
        app.tap(entry);
    }
    // The failure carries no words of its own, so the app has to fall back on a general text such
    // as 接口报错.
    void refuseNext(const standin::Match &match) { service.failNext(match, Fault::answer(standin::failure(""))); }
    // Twenty new ones, more than two windows of rows.
    void addSummaries() {
        // Each higher number is dated a day earlier, so that the weeks stand in the order of their
        // numbers, with week 2 right below week 1.
        for (int id = 1; id <= 20; ++id)
            stored().push_back(
                {id, QString("第%1周小结").arg(id), "本周的学习小结已经生成。", 1e12 - id * standin::kDay, false});
    }
};

TEST_F(Messages, ReadingThemClearsTheBadge) {
    app.tap("消息");
    EXPECT_FALSE(app.shows("按时进入课堂"));
    app.tap("上课提醒");
    EXPECT_TRUE(app.shows("按时进入课堂"));
    EXPECT_EQ(service.lastBody(kMarkRead)["messageId"], 9005);
    app.shot("messages");
    app.tap("上课提醒");
    app.tapNamed("close");
    EXPECT_FALSE(app.shows("按时进入课堂"));
    // The message was tapped twice but reported once: one that is already read is not marked
    // again.
    EXPECT_EQ(service.count(kMarkRead), 1);

    app.tapNamed("menu");
    app.shot("messages-menu");
    // The refused attempt must leave the new marks in place; only the accepted one may remove
    // them.
    refuseNext(kMarkAll);
    app.tap("全部标为已读");
    EXPECT_TRUE(app.shows("接口报错"));
    EXPECT_TRUE(app.showsNamed("newMark"));
    choose("全部标为已读");
    EXPECT_FALSE(app.showsNamed("newMark"));
    app.tapNamed("back");
    EXPECT_FALSE(app.showsNamed("badge"));
}

// A press that scrolls the list a little, or slides a little sideways, is still a tap on its row. The sideways limit
// is in device pixels, two units each on the test screen.
TEST_F(Messages, ARowTakesATapThatMovedLessThanItsLimits) {
    addSummaries();
    app.tap("消息");
    // At two units to a pixel, 130 units sideways are 65 pixels and too far, while 80 are 40
    // pixels and still a tap. Up and down, a scroll of 60 units passes and one of 250 does not.
    const struct {
        int row;
        QPointF way;
        bool tap;
    } cases[] = {// from the bottom up, since an opened row pushes those below it down
                 {4, {130, 0}, false},
                 {3, {80, 0}, true},
                 {2, {0, -250}, false},
                 {1, {0, -60}, true}};
    app.scrollTo("第5周小结");
    for (const auto &c : cases) {
        service.clearLog();
        const auto title = QString("第%1周小结").arg(c.row);
        const auto next = QString("第%1周小结").arg(c.row + 1);
        // An opened row grows and pushes the next title away, whereas scrolling moves both titles
        // alike. The distance between them thus tells a tap from a scroll.
        const qreal gap = app.positionOf(next).y() - app.positionOf(title).y();
        const auto start = app.positionOf(title);
        const qreal position = listOnShow().position();
        app.press(start);
        app.moveTo(start + c.way, 300ms);
        // Read before the release, so that a glide afterwards does not count. The list follows the
        // finger exactly: 60 units up raise the position by 60.
        const qreal scrolled = listOnShow().position() - position;
        app.release();
        app.settle();
        EXPECT_EQ(scrolled, -c.way.y()) << c.row;
        EXPECT_EQ(app.positionOf(next).y() - app.positionOf(title).y() > gap, c.tap) << c.row;
        EXPECT_EQ(service.count(kMarkRead), c.tap ? 1 : 0) << c.row;
    }
}

TEST_F(Messages, AreDeletedByASwipeOrSeveralAtOnce) {
    app.tap("消息");
    swipe("预约成功");
    // The swipe by itself already marks the message as read, before anything is deleted.
    EXPECT_EQ(service.lastBody(kMarkRead)["messageId"], 9004);
    app.shot("messages-swiped");
    app.tap("删除");
    EXPECT_TRUE(app.shows("删除成功"));
    EXPECT_FALSE(app.shows("预约成功"));
    letToastsFade();

    choose("批量删除");
    app.tap("删除");
    EXPECT_TRUE(app.shows("请先选择要删除的消息"));
    letToastsFade();
    // Ticked from the bottom up, yet the ids are sent in the order of the list: row 0 is 9005 and
    // row 2 is 9002, since 9004 has gone.
    app.tapNamed("check", 2);
    app.tapNamed("check", 0);
    app.shot("messages-editing");
    app.tap("删除");
    app.tap("确定");
    EXPECT_EQ(service.lastBody(kDelete)["delIDs"], "9005,9002");
    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(app.shows("充值到账"));
    letToastsFade();

    choose("批量删除");
    app.tap("全选");
    app.tap("删除");
    app.tap("确定");
    letToastsFade();
    EXPECT_TRUE(app.shows("暂时没有消息"));
    EXPECT_FALSE(app.showsNamed("menu"));
    app.shot("messages-empty");
}

// A short list stays 1772 high, also in the edit mode's shorter window, so that it can still be moved there.
TEST_F(Messages, AShortListKeepsItsHeightWhenTheWindowShrinks) {
    // The drag is longer than the way the list can move, so after settling the position is the
    // furthest one possible.
    const auto end = [this] {
        app.drag({540, 1400}, {540, 400});
        app.settle();
        return listOnShow().position();
    };
    app.tap("消息");
    // A list of 1772 in a window of 1770 leaves 2 to scroll; the edit mode's window of 1620 leaves
    // 152.
    EXPECT_EQ(end(), 2);
    choose("批量删除");
    EXPECT_EQ(end(), 1772 - 1620);
}

TEST_F(Messages, ARefusedDeleteIsNoSuccess) {
    app.tap("消息");
    choose("批量删除");
    app.tap("全选");
    refuseNext(kDelete);
    app.tap("删除");
    app.tap("确定");
    EXPECT_TRUE(app.shows("接口报错"));
    EXPECT_FALSE(app.shows("删除成功"));
    EXPECT_FALSE(app.showsNamed("check"));
    // One fetch came from the opening and the second from the refusal, after which the list is
    // read again and the edit mode is left.
    EXPECT_EQ(service.count(kList), 2);
}

TEST_F(Messages, AReplyWithoutACodeIsASuccess) {
    app.tap("消息");
    service.failNext(kMarkAll, Fault::answer(Value::record()));
    choose("全部标为已读");
    EXPECT_FALSE(app.showsNamed("newMark"));
    service.failNext(kDelete, Fault::answer(Value::record()));
    swipe("预约成功");
    app.tap("删除");
    EXPECT_TRUE(app.shows("删除成功"));
    EXPECT_FALSE(app.shows("接口报错"));
}

TEST_F(Messages, AMenuLeftOpenWhileARefreshEmptiesTheListOnlySaysSo) {
    app.tap("消息");
    const auto noMessage = LanguageManager::getString("MyMessageViewDelBtnClickNoMessageTxt");
    for (const auto *entry : {"全部标为已读", "批量删除"}) {
        // This is a copy and not a reference, so it survives the clear below and can be put back
        // for the second entry.
        const auto kept = stored();
        // The held fetch lets the menu open over a full list. The release then empties the list
        // beneath it, and the entry is tapped with nothing left to act on.
        service.failNext(kList, Fault::hang());
        pull();
        app.tapNamed("menu");
        stored().clear();
        service.release();
        app.settle();
        service.clearLog();
        app.tap(entry);
        EXPECT_TRUE(app.shows(noMessage)) << entry;
        EXPECT_EQ(service.count(kMarkAll), 0) << entry;
        EXPECT_FALSE(app.shows("全选")) << entry;
        letToastsFade();
        stored() = kept;
        pull();
    }
}

TEST_F(Messages, ARefusedListCanBePulledAgain) {
    refuseNext(kList);
    app.tap("消息");
    EXPECT_TRUE(app.shows("接口报错"));
    pull();
    EXPECT_TRUE(app.shows("上课提醒"));

    // Once rows are on show, a failed refresh reports 刷新失败 and keeps them, whether the connection
    // broke or the service refused.
    for (const auto &fault : {Fault::drop(), Fault::answer(standin::failure(""))}) {
        service.failNext(kList, fault);
        pull();
        EXPECT_TRUE(app.shows("刷新失败"));
        EXPECT_TRUE(app.shows("上课提醒"));
    }
}

TEST_F(Messages, ALateReadReceiptIsNotTakenForTheList) {
    app.tap("消息");
    service.failNext(kMarkRead, Fault::hang());
    app.tap("上课提醒");
    service.failNext(kList, Fault::hang());
    // Renamed only after the tap above, which finds its row by the old title. The new title can
    // reach the screen only through the list's own reply.
    stored().front().title = "调课通知";
    pull();
    // Lets both held replies go, so the read receipt comes in while the list is still awaited.
    service.release();
    app.settle();
    EXPECT_TRUE(app.shows("调课通知"));
}

TEST_F(Messages, ReopenWhereTheyWereLeftWithoutARequest) {
    addSummaries();
    app.tap("消息");
    app.scrollTo("第15周小结");
    const auto place = app.positionOf("第15周小结");
    app.tapNamed("back");
    app.tap("消息");
    EXPECT_EQ(app.positionOf("第15周小结"), place);
    // The only fetch is that of the first opening; the second one reuses rows and position.
    EXPECT_EQ(service.count(kList), 1);
}

TEST_F(Messages, AFlickGlidesOnlyShortly) {
    addSummaries();
    app.tap("消息");
    app.scrollTo("第10周小结");
    app.press({540, 1200});
    // 120 units in 150 ms make a brisk flick, and the list may run on for less than twice that
    // distance.
    app.moveTo({540, 1080}, 150ms);
    const qreal released = listOnShow().position();
    app.release();
    app.settle();
    EXPECT_LT(listOnShow().position() - released, 240) << "the long run is for the long fast lists";
}

TEST_F(Messages, TheNextStudentAfterAnExpiredSessionSeesOnlyTheirOwn) {
    app.tap("消息");
    service.failNext(kMarkAll, Fault::expireSession());
    choose("全部标为已读");
    app.tap("确定");
    logInByForm("xiaoyu", "rain2468", "xiaoming");
    tapThroughMeTab(app, {"消息"});
    EXPECT_TRUE(app.shows("欢迎加入"));
    EXPECT_FALSE(app.shows("上课提醒"));
}

TEST_F(Messages, TheNextStudentAfterALogoutSeesNothingOfTheFormer) {
    app.tap("消息");
    app.tapNamed("back");
    for (const char *text : {"个人资料", "退出登录", "确定"})
        app.tap(text);
    logInByForm("newcomer", "hello123", "xiaoming");
    // The hint covers the tab for a student who has not seen it and has to go before the tab can
    // be used.
    app.tap("我知道啦");
    EXPECT_FALSE(app.showsNamed("badge"));
    EXPECT_FALSE(app.shows("￥200.00"));
    app.tap("消息");
    EXPECT_TRUE(app.shows("暂时没有消息"));
}

} // namespace
