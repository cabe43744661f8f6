#include "core/base/HeadData.h"
#include "platform/device/Device.h"
#include "platform/media/Images.h"
#include "support/Drawn.h"
#include "support/FakePhotos.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"

#include <QPainter>

namespace {

using standin::Fault;

constexpr auto kUpload = "/protraitImageServlet";
constexpr QPointF kWindowCentre{540, 1035};
constexpr QRgb kGreen = 0x30A060;
constexpr QRgb kYellow = 0xF0C040;

class NewHeadPicture : public Journey {
protected:
    void openSource() {
        app.logIn(sample::student);
        tapThroughMeTab(app, {"个人资料", "头像"});
    }

    // Green above and yellow below, with a red disc of radius 200 in the middle.
    void pickPhoto() {
        QImage photo(1080, 1600, QImage::Format_RGB32);
        photo.fill(QColor(kYellow));
        QPainter painter(&photo);
        painter.fillRect(0, 0, 1080, 800, QColor(kGreen));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QPoint(540, 800), 200, 200);
        painter.end();
        photos.willChoose(photo);
        app.tap("从相册选一张");
    }

    [[nodiscard]] QRgb uploadedAt(int x, int y) {
        return Images::decode(service.school().student(sample::student)->head).pixel(x, y) & RGB_MASK;
    }

    FakePhotos photos;
};

TEST_F(NewHeadPicture, IsPickedMovedAndShownEverywhere) {
    openSource();
    app.shot("head-source");
    app.tap("从相册选一张");
    EXPECT_TRUE(app.shows("已取消选择照片"));
    app.advance(3s);

    Device::setKeepAwake(false);
    pickPhoto();
    EXPECT_FALSE(Device::isKeptAwake()) << "only the exam's and the chat's pictures wake the screen";
    app.shot("head-crop");
    app.pinch(kWindowCentre, 3);
    app.drag(kWindowCentre, {1000, 60}); // far enough to uncover the window, and released over the top bar
    app.tap("完成");
    EXPECT_TRUE(app.shows("头像修改成功！"));
    EXPECT_EQ(uploadedAt(0, 199), kYellow);
    EXPECT_EQ(uploadedAt(199, 0), kYellow);

    EXPECT_EQ(app.colorAt({540, 400}) & RGB_MASK, kYellow);
    app.tapNamed("back");
    EXPECT_EQ(app.colorAt({900, 255}) & RGB_MASK, kYellow);
    app.tapNamed("back");
    EXPECT_EQ(app.colorAt({133, 200}) & RGB_MASK, kYellow);
}

TEST_F(NewHeadPicture, IsZoomedWithoutDistortionOnATallScreen) {
    app.useDevice(Device::Profile::Android, {540, 1200});
    openSource();
    pickPhoto();
    app.pinch(kWindowCentre, 4); // the disc's radius grows from 50 to 73 pixels of the cut
    app.tap("完成");
    EXPECT_EQ(uploadedAt(100, 31), 0xFF0000);
    EXPECT_EQ(uploadedAt(31, 100), 0xFF0000);
    EXPECT_EQ(uploadedAt(100, 22), kGreen);
}

// On a wide screen the picture is drawn narrower than it is: a zoom that leaves it narrower than the screen as drawn
// brings it back to the middle.
TEST_F(NewHeadPicture, ComesBackToTheMiddleAfterAZoomThatLeavesItNarrowerThanTheScreen) {
    app.useDevice(Device::Profile::Ios, {1536, 2048});
    openSource();
    pickPhoto();
    app.drag(kWindowCentre, kWindowCentre + QPointF(75, 0));
    app.pinch(kWindowCentre, 1);
    app.advance(1s);
    app.tap("完成");
    for (const int x : {55, 145})
        EXPECT_EQ(uploadedAt(x, 100), 0xFF0000) << x;
}

TEST_F(NewHeadPicture, MovesOnlyForAPressOnThePicture) {
    openSource();
    pickPhoto();
    app.drag({540, 1890}, {540, 1200}); // from the black below the picture
    app.tap("完成");
    EXPECT_EQ(uploadedAt(100, 100), 0xFF0000);
}

TEST_F(NewHeadPicture, IsKeptOnlyOnceTheServiceHasIt) {
    openSource();
    const auto former = HeadData::getHeadData(sample::student.account);
    pickPhoto();
    service.failNext(kUpload, Fault::answer(standin::failure("")));
    app.tap("完成");
    service.failNext(kUpload, Fault::drop());
    app.tap("完成");
    EXPECT_EQ(HeadData::getHeadData(sample::student.account), former);

    app.tap("确定");
    EXPECT_EQ(service.requests(kUpload).at(2).bytes(), service.requests(kUpload).at(1).bytes());
    EXPECT_EQ(app.screen(), "DealHeadImgView");
}

// On a wide screen the row icons are drawn narrower, and the titles follow them.
TEST_F(NewHeadPicture, ItsSourceRowsPutTheTitleByTheIconAsDrawn) {
    app.useDevice(Device::Profile::Ios, {1536, 2048});
    openSource();
    for (const auto &[title, top] : {std::pair("从相册选一张", 651), std::pair("拍一张照片", 801)}) {
        const auto icon = drawnPictureIn({0, qreal(top), 300, 150});
        const auto label = drawnText(title);
        ASSERT_TRUE(icon && label) << title;
        EXPECT_NEAR(icon->left(), 50, 1) << title;
        EXPECT_NEAR(icon->center().y(), top + 75, 1) << title;
        EXPECT_NEAR(label->left(), icon->right() + 16, 1) << title;
    }
}

} // namespace
