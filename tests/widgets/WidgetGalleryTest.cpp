// Pages of all widgets for the gallery, on the design screen, a tall phone and a tablet.
#include "core/base/BaseBitMap.h"
#include "support/AppTest.h"
#include "widgets/ActionSheet.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/BaseInput.h"
#include "widgets/BaseScreenArea.h"
#include "widgets/BaseSearchBox.h"
#include "widgets/BitMapCenterBtn.h"
#include "widgets/BitMapCenterWithTxtBtn.h"
#include "widgets/ChoseBox.h"
#include "widgets/CoverPicture.h"
#include "widgets/GlobalBtn.h"
#include "widgets/HeadPicture.h"
#include "widgets/InfoItem.h"
#include "widgets/InfoListBox.h"
#include "widgets/ListRefLoadingArea.h"
#include "widgets/OrderNavBtns.h"
#include "widgets/PopChoseBox.h"
#include "widgets/ProgressRing.h"
#include "widgets/RefIcon.h"
#include "widgets/SampleGrades.h"
#include "widgets/ScreenBtn.h"
#include "widgets/SetListBox.h"
#include "widgets/SetProgressPanel.h"
#include "widgets/StarBox.h"
#include "widgets/TopBar.h"
#include "widgets/VerticalFilterBox.h"

using namespace StyleConfig;

// Lays widgets out on pages and takes pictures of them; the tests hold no EXPECT of their own.
// Positions are written for a page 1080 wide whatever the device, so one set of numbers serves the
// three screens.
class WidgetGallery : public AppTest, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        app.useDevice(Device::Profile::Android, GetParam());
        app.startEmpty();
        loadSampleGrades();
    }

    // Gives a widget a callback that is set but has no effect, so a tap on it cannot change the
    // page through its handler.
    Callback<> nothing() {
        return {&page(), [] {}};
    }
    Ref<TopBar> placeBar(const QString &title) { return place<TopBar>({}, title, TopBarOptions{.onBack = nothing()}); }
    void shot(const QString &name) {
        app.settle();
        // The controls page on the first screen becomes widgets-controls-540x960; with the size in
        // the name, the screens do not overwrite each other's pictures.
        app.shot(QString("widgets-%1-%2x%3").arg(name).arg(GetParam().width()).arg(GetParam().height()));
    }
    static QString picture(const QString &name) { return "/res/global/" + name + ".png"; }
};

// The height alone names the instance, such as 2400. GoogleTest requires these names to be unique,
// so a further screen must differ in height or the naming must change.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetGallery, testing::Values(QSize(540, 960), QSize(1080, 2400), QSize(1536, 2048)),
                         [](const auto &info) { return std::to_string(info.param.height()); });

TEST_P(WidgetGallery, Controls) {
    placeBar("按钮、输入和选择")->addText("保存", nothing());
    place<BaseSearchBox>({0, 150});
    place<BaseBtnGroup>({0, 260}, QSizeF(1080, 100), true)->setBtn({"简介", "直播", "点播"});
    const auto segments = place<OrderNavBtns>({270, 400});
    for (const auto &[text, segment] : {std::pair{"直播课", Segment::Left}, {"点播课", Segment::Right}}) {
        const auto button = make<NavBtn>(QSizeF(270, 80), text, segment);
        // The child count is read before the button joins the group, so the first stands at 0 and
        // the second at 270, exactly one button width further. Adding before placing would shift
        // them.
        button->setX(270 * segments->childCount());
        segments->AddBtn(button);
    }
    place<BaseInput>({90, 520}, InputOptions{.icon = picture("ic_account_n"), .defaultTxt = "请输入账号"});
    place<BaseInput>({90, 650}, InputOptions{.icon = picture("ic_password_n"), .masked = true, .revealButton = true})
        ->setText("123456");
    place<BaseInput>({90, 780}, InputOptions{.size = {540, 105}, .defaultTxt = "请输入验证码"});
    place<GlobalBtn>({654, 780}, QSizeF(336, 105), "获取验证码");
    place<BaseBtn>({90, 920}, QSizeF(435, 110), "登录");
    place<BaseBtn>({555, 920}, QSizeF(435, 110), "下一步")->setUnActive();
    // The buttons start at 90, 400 and 710. Being 280 wide they leave gaps of 30, and the last
    // ends at 990, which keeps the left margin of 90 on the right too.
    for (int index = 0; const auto *subject : {"语文", "数学", "英语"})
        place<ScreenBtn>({90.0 + 310 * index++, 1070}, QSizeF(280, 90), subject);
    place<ChoseBox>({80, 1210})->setStatus(true);
    place<StarBox>({180, 1230}, 4);
    // Starting at 420 and 115 wide, this button ends at 535, where its Segment::Right neighbour
    // begins, so the two join without a gap.
    place<BitMapCenterBtn>({420, 1200}, picture("im_raisehands"), picture("im_raisehands_white"), QSizeF(115, 98));
    place<BitMapCenterBtn>({535, 1200}, picture("im_message"), picture("im_message_white"), QSizeF(115, 98),
                           Segment::Right);
    place<BitMapCenterWithTxtBtn>({672, 1200}, picture("im_add_camera"), QSizeF(318, 98), "拍照");
    place<LoadingBar>({150, 1350})->setData2(29, 100);
    place<RefIcon>({600, 1420});
    place<ListRefLoadingArea>({0, 1770})->setLoad();

    // Tapped by label once the page is complete, so the picture shows the segments and subject
    // buttons after use and not just as built.
    app.tap("直播课");
    app.tap("数学");
    shot("controls");
}

TEST_P(WidgetGallery, RowsAndPictures) {
    placeBar("小学五年级数学分数的加减法专项练习")->addIcon("search", picture("bt_search_n"), nothing());
    place<SetProgressPanel>({0, 150})->setStep(1);
    // Three boxes of 360 fill the width of 1080 side by side; only the first is marked new, so
    // both looks appear in one row.
    place<InfoListBox>({0, 486}, picture("ic_kecheng"), "我的课程", 360)->setNew();
    place<InfoListBox>({360, 486}, picture("ic_huigu"), "课程回顾", 360);
    place<InfoListBox>({720, 486}, picture("ic_xiaoxi"), "我的消息", 360);
    place<InfoItem>({0, 755}, 1080, 148)->setItem("个人资料", picture("ic_ziliao_n"));

    // Stored under the account name before the widgets below ask for it: the first settings row
    // and the first head picture both use "lin". No picture is stored here for "wang".
    HeadData::setHeadData("lin", BaseBitMap::getBitMap(picture("ic_head_girl"))->image());
    place<SetListBox>({0, 903}, "头像",
                      SetListOptions{.topLine = true, .onTap = nothing(), .height = 210, .headAccount = "lin"});
    // The rows are stacked by hand: the one above starts at 903 and is 210 high, which gives 1113,
    // and the next ones follow 150 apart. Changing a height means moving the rows below it.
    place<SetListBox>(
        {0, 1113}, "姓名",
        SetListOptions{.value = "林小雨", .topLine = true, .onTap = nothing(), .style = SetListStyle::Editable});
    place<SetListBox>({0, 1263}, "女", SetListOptions{.topLine = true, .style = SetListStyle::Radio})->setChose();
    place<SetListBox>({0, 1413}, "拍一张照片",
                      SetListOptions{.topLine = true, .onTap = nothing(), .icon = picture("ic_head_shoot")});
    place<HeadPicture>({60, 1645})->setAccount("lin", 1);
    place<HeadPicture>({290, 1620}, HeadPictureOptions{.side = 220, .corner = 220, .fetchesAtOnce = false})
        ->setAccount("wang", 0);
    place<CoverPicture>({660, 1620})->setSubject(2);
    shot("rows");
}

TEST_P(WidgetGallery, PanelsAndSheets) {
    const auto bar = placeBar("点播课");
    bar->addIcon("edit", picture("bt_Select"), nothing());
    bar->addIcon("filter", picture("ic_zb_screen"), nothing());

    const auto filter = place<VerticalFilterBox>({0, 150}, QSizeF(1080, 110));
    // The taps must keep this order, since they go down one level at a time: the grade filter,
    // then the school stage, then the year within it.
    app.tapNamed(VerticalFilterBox::GRADE);
    app.tap("小学");
    app.tap("三年级");
    shot("filter");
    // The chooser takes the same place at 0, 150, so the filter has to go before it is placed.
    filter->removeFromParent();

    const auto chooser = place<BaseScreenArea>({0, 150});
    shot("chooser");
    chooser->removeFromParent();

    // The sheet stays open while the menu is placed, so both appear in the last picture.
    ActionSheet::open(page(), {.heading = "距离课程开始还剩:1天3小时", .rows = {{"取消预约"}}, .cancelText = "关闭"});
    const auto menu = place<PopChoseBox>({450, 127});
    // The buttons are 600 wide in a menu that starts at 450, so they reach 1050 and stay 30 short
    // of the page's right edge.
    for (const auto *text : {"全部已读", "批量删除"})
        menu->addBtn(make<BaseBtn>(QSizeF(600, 120), text, BaseBtn::Style{.color = C6, .textColor = C2}));
    shot("sheets");
}
