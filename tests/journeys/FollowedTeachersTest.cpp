/*
 * Takes a student through the list of followed teachers: search, refresh, swipe, scroll and
 * reopening. Two separate states are checked: the follows that the service holds, reached through
 * follows(), and the accounts marked as new on the device, kept by ClientDataManager. Where a test
 * sets follows(), it does so before the login or the refresh that loads the list, so that the rows
 * match.
 */
#include "core/base/ClientDataManager.h"
#include "core/shell/NavManager.h"
#include "journeys/TeacherJourney.h"
#include "support/MeTabTaps.h"
#include "teachers/LikeTeacherData.h"
#include "widgets/InfoListBox.h"

namespace {

using standin::Fault;

// Loading the list and unfollowing both go out as request 2600, so a fault has to be aimed by the
// type field too: 0 loads, 2 unfollows.
const standin::Match kList{"2600", "type", 0};
const standin::Match kUnfollow{"2600", "type", 2};

class FollowedTeachers : public TeacherJourney {
protected:
    void openList() { tapThroughMeTab(app, {"关注的老师"}); }

    // Finds the view by its name and walks its tree, so it can be asked while the list still
    // covers the Me tab. InfoView has to be open by then.
    [[nodiscard]] static bool meTabShowsBadge() {
        return std::ranges::any_of(ViewManager::find("InfoView")->subtree(), [](const Ref<Node> &node) {
            const auto *tile = dynamic_cast<const InfoListBox *>(node.get());
            return tile && tile->name() == "likeTeacher" && tile->isNew();
        });
    }

    // Drags 400 pixels to the left at the height of the name. The height stays the same
    // throughout, since a drag that leaves the row's height scrolls the list instead.
    void swipe(const QString &name) {
        const qreal y = app.positionOf(name).y();
        app.drag({900, y}, {500, y});
    }
};

TEST_F(FollowedTeachers, ANewOneComesFirstAndMarkedUntilOpened) {
    openTeachersTab();
    app.tap("陈思敏");
    app.tap("关注");
    app.tapNamed("back");
    letToastsFade();
    openList();
    EXPECT_TRUE(meTabShowsBadge());
    EXPECT_LT(app.positionOf("陈思敏").y(), app.positionOf("李文博").y());
    EXPECT_TRUE(app.showsNamed("newMark"));
    app.shot("followed-teachers");

    app.tap("陈思敏");
    EXPECT_TRUE(app.showsNamed("followed"));
    app.tapNamed("back");
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_FALSE(app.showsNamed("newMark"));
    EXPECT_TRUE(isGrey("陈思敏"));
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(), testing::IsEmpty());

    app.tap("陈思敏");
    // The teacher is followed by now, so this tap on 关注 unfollows, and the row is gone on the way
    // back.
    app.tap("关注");
    app.tapNamed("back");
    EXPECT_FALSE(app.shows("陈思敏"));
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_FALSE(meTabShowsBadge());
}

TEST_F(FollowedTeachers, SearchesAndRefreshes) {
    app.logIn(sample::student);
    ClientDataManager::addLikeTeacherData("zhangyaqin");
    openList();
    app.tapNamed("search");
    // The search looks through the followed teachers only: 王 matches none of them, while 李 keeps
    // 李文博 and hides 张雅琴.
    app.type("王");
    EXPECT_TRUE(app.shows("关注的老师中没有找到这一位"));
    app.key(Qt::Key_Backspace);
    app.type("李");
    closeSearch();
    EXPECT_FALSE(app.shows("张雅琴"));

    // A bare success without a list counts as a failed refresh, so the rows and the one mark must
    // stay as they were.
    service.failNext(kList, Fault::answer(standin::success()));
    pullToRefresh();
    EXPECT_TRUE(app.shows("刷新失败"));
    EXPECT_TRUE(app.shows("李文博"));
    EXPECT_EQ(ClientDataManager::getLikeTeacherData().size(), 1);

    follows() = {sample::teacher, sample::followedTeacher};
    pullToRefresh();
    EXPECT_TRUE(app.shows("王晓燕"));
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(), testing::IsEmpty()); // the marked one has gone
}

TEST_F(FollowedTeachers, ASwipeUnfollows) {
    follows() = {sample::followedTeacher};
    app.logIn(sample::student);
    openList();
    swipe("李文博");
    app.shot("followed-teachers-swiped");
    service.failNext(kUnfollow, Fault::answer(standin::failure("no")));
    app.tap("取消关注");
    EXPECT_FALSE(app.shows("已取消关注"));

    // The refused unfollow has left the row swiped open, so the button can be tapped again without
    // another swipe. This fault brings up a dialog, and its 确定 repeats the request.
    service.failNext(kUnfollow, Fault::refuse());
    app.tap("取消关注");
    app.tap("确定");
    EXPECT_TRUE(app.shows("已取消关注"));
    EXPECT_TRUE(app.shows("你还没有关注老师"));
    EXPECT_TRUE(follows().empty());
    app.shot("followed-teachers-none");

    restart();
    openList();
    EXPECT_TRUE(app.shows("你还没有关注老师"));
}

TEST_F(FollowedTeachers, ADragAwayFromTheRowsHeightScrollsAndOpensNoRow) {
    for (const auto &each : service.school().teachers)
        follows().insert(each.id);
    // A copy taken before the drags; comparing it at the end shows that none of them unfollowed
    // anyone.
    const auto followed = follows();
    app.logIn(sample::student);
    openList();
    // Diagonally, and first up and only then across: both scroll, and neither opens a row.
    for (const auto &path : {QList<QPointF>{{-500, -400}}, QList<QPointF>{{0, -100}, {-500, -100}}}) {
        const QPointF from(900, 900);
        // The texts on show must differ after the drag, which proves that the list really scrolled
        // and did not just ignore the touch.
        const auto shown = app.texts();
        app.press(from);
        for (const auto &point : path)
            app.moveTo(from + point);
        app.release();
        app.settle();
        EXPECT_FALSE(app.shows("取消关注"));
        EXPECT_NE(app.texts(), shown);
    }
    app.shot("followed-teachers-dragged");
    EXPECT_EQ(follows(), followed);
}

// Past 20 pixels up or down the list follows the finger, yet a press that stays within the row's own limits still
// opens the teacher.
TEST_F(FollowedTeachers, APressThatScrollsTheListALittleStillOpensTheTeacher) {
    for (const auto &each : service.school().teachers)
        follows().insert(each.id);
    app.logIn(sample::student);
    openList();
    // Each press ends 45 pixels off, the list having followed it past the first 20.
    for (const qreal down : {30, -30}) {
        const QPointF from = app.positionOf(sample::followedTeacher.name);
        app.press(from);
        // The moves reach 15, 30 and 45 pixels from the start: the first is still within the 20,
        // the second passes it.
        for (const qreal step : {0.5, 1.0, 1.5})
            app.moveTo(from + QPointF(0, down * step));
        app.release();
        app.settle();
        EXPECT_TRUE(app.showsNamed("followed")) << down;
        app.tapNamed("back");
        app.settle();
    }
}

TEST_F(FollowedTeachers, AnUnfollowOverTheMeTabKeepsTheMark) {
    follows() = {sample::teacher, sample::followedTeacher};
    app.logIn(sample::student);
    ClientDataManager::addLikeTeacherData(sample::teacher.account); // so that the list keeps the file
    openList();
    app.tap(sample::followedTeacher.name);
    app.tap("关注"); // unfollows
    app.tap("关注"); // follows again, and marks him anew
    app.tap("关注");
    EXPECT_FALSE(follows().contains(sample::followedTeacher));
    // The mark set by the second follow outlives the last unfollow, so a marked account need not
    // be a followed one. A refresh that no longer brings the teacher drops such a mark, as
    // SearchesAndRefreshes shows.
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(),
                testing::UnorderedElementsAre(sample::teacher.account, sample::followedTeacher.account));
}

TEST_F(FollowedTeachers, AFollowOnAPageAboveTheListMarksTheTeacherThere) {
    follows() = {sample::teacher};
    app.logIn(sample::student);
    openList();
    app.tap(sample::teacher.name);
    app.tap("关注"); // unfollows
    app.tap("关注"); // follows again
    app.tapNamed("back");
    EXPECT_TRUE(app.showsNamed("newMark"));
}

TEST_F(FollowedTeachers, ReopensWhereItWasLeft) {
    for (const auto &each : service.school().teachers)
        follows().insert(each.id);
    app.logIn(sample::student);
    openList();
    app.scrollTo("唐远");
    const auto place = app.positionOf("唐远");
    app.tapNamed("back");
    openList();
    EXPECT_EQ(app.positionOf("唐远"), place);

    // Going back to the top replaces the remembered place, so the next opening starts at the first
    // rows again.
    app.tapNamed("backTop");
    app.tapNamed("back");
    openList();
    EXPECT_TRUE(app.shows("王晓燕"));
}

TEST_F(FollowedTeachers, AtARestAsksForThePictureOfEveryTeacherThatWentPast) {
    for (const auto &each : service.school().teachers)
        follows().insert(each.id);
    app.logIn(sample::student);
    openList();
    // 1400 pixels in 150 ms is a throw, so the list runs on after the release and settle() waits
    // for it to rest.
    app.drag({540, 1700}, {540, 300}, 150ms);
    app.settle();

    QStringList asked;
    for (const auto &request : service.requests("/rest/common/downloadHeadImage"))
        asked << request.body()["another_user"].toText();
    const auto teachers = LikeTeacherData::getListData();
    // The first teacher whose name is on screen ends the stretch that went past; the picture of
    // each one before it must have been asked for.
    const auto firstShown =
        std::ranges::find_if(teachers, [&](const Value &teacher) { return app.shows(teacher["realName"].toText()); });
    ASSERT_GT(firstShown - teachers.begin(), 6) << "the throw has gone past more than the first screen";
    for (auto teacher = teachers.begin(); teacher != firstShown; ++teacher)
        EXPECT_TRUE(asked.contains((*teacher)["account"].toText())) << (*teacher)["realName"].toText().toStdString();
}

} // namespace
