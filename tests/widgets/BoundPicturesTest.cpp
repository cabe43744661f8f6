/*
 * Checks that a picture bound to an account or a subject follows the present binding, even when
 * pictures come late, are still fading in or are already cached. Head pictures are stored straight
 * into the shared cache, which stands for their arrival, and the result is read from the widget's
 * image or from the drawn colour.
 */
#include "core/base/BitMapDataManager.h"
#include "support/AppTest.h"
#include "widgets/CoverPicture.h"
#include "widgets/HeadPicture.h"

namespace {

// Written without alpha; QColor made from such a value is opaque, so the stored pictures are
// solid.
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;

void storeHead(const QString &account, QRgb color) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(color));
    HeadData::setHeadData(account, picture);
}

} // namespace

// On a tall screen, where a unit is a quarter higher than it is wide.
class BoundPictures : public AppTest {
    void SetUp() override {
        // Half a pixel per unit across (540 / 1080) and 0.625 down (1200 / 1920).
        app.useDevice(Device::Profile::Android, {540, 1200});
        app.startEmpty();
    }
};

TEST_F(BoundPictures, HeadShowsOnlyThePictureOfItsPresentAccount) {
    const auto head = place<HeadPicture>({}, HeadPictureOptions{.side = 200, .fetchesAtOnce = false});
    head->setAccount("wang", 0);
    head->setAccount("li", 1);
    // The picture of the account set before comes late and must be ignored; the head keeps the
    // default that goes with the 1 given for "li".
    storeHead("wang", kRed);
    EXPECT_EQ(head->image(), BitMapDataManager::getBitMapData("/res/global/ic_head_girl.png"));

    storeHead("li", kGreen);
    app.settle();
    EXPECT_EQ(app.colorAt({100, 100}), kGreen);

    storeHead("li", 0); // it starts to fade in
    // No time passes after the switch, so a fade still running for "li" would spoil the red
    // expected at once.
    head->setAccount("wang", 0);
    EXPECT_EQ(app.colorAt({100, 100}), kRed);
}

// As a chat row's head: one that has not asked shows a picture only when told to look in the cache again.
TEST_F(BoundPictures, HeadThatListensOnlyOnceItAsksTakesNoPictureBefore) {
    const auto head =
        place<HeadPicture>({}, HeadPictureOptions{.side = 200, .fetchesAtOnce = false, .listensAtOnce = false});
    const auto boy = BitMapDataManager::getBitMapData("/res/global/ic_head_boy.png");
    head->setAccount("wang", 0);
    storeHead("wang", kRed);
    app.settle();
    // Storing the picture changed nothing, since this head has not asked yet; showCached then
    // finds it and says so by returning true.
    EXPECT_EQ(head->image(), boy);
    EXPECT_TRUE(head->showCached());
    EXPECT_EQ(app.colorAt({100, 100}), kRed);

    head->setAccount("li", 0);
    // From here on the head listens, so the picture stored next is taken without another look in
    // the cache.
    head->fetch();
    storeHead("li", kGreen);
    app.advance(2s);
    EXPECT_EQ(app.colorAt({100, 100}), kGreen);
}

TEST_F(BoundPictures, HeadIsASquareWithRoundCorners) {
    storeHead("wang", kRed);
    place<HeadPicture>({}, HeadPictureOptions{.side = 200, .corner = 80})->setAccount("wang", 0);

    // To be square in pixels, the head is 200 units wide but 200 × 0.8 = 160 high, centred from 20
    // to 180. So 24 is inside and 16 is outside, while the point 4, 24 falls in the rounded
    // corner.
    EXPECT_EQ(app.colorAt({4, 100}), kRed);
    EXPECT_EQ(app.colorAt({100, 24}), kRed);
    EXPECT_NE(app.colorAt({100, 16}), kRed);
    EXPECT_NE(app.colorAt({4, 24}), kRed);
}

TEST_F(BoundPictures, CoverShowsOnlyItsPresentSubjectAndKeepsItsBox) {
    const auto cover = place<CoverPicture>({});
    cover->setSubject(2);
    // Changed before the first cover has had time to load; that cover must not appear later over
    // the fallback.
    cover->setSubject(999);
    app.settle();
    const auto fallback = BitMapDataManager::getBitMapData("/res/global/book/default.jpg");
    EXPECT_EQ(cover->image(), fallback);

    cover->setSubject(2);
    app.settle();
    const auto maths = cover->image();
    EXPECT_FALSE(maths.isNull());
    EXPECT_NE(maths, fallback);
    EXPECT_EQ(cover->bounds(), QRectF(0, 0, 320, 220));

    cover->setSubject(999);
    cover->setSubject(2);
    // No settling here: a subject loaded before is shown again at once.
    EXPECT_EQ(cover->image(), maths);
}
