/*
 * Runs the bottom sheet in its two uses, the call sheet and the photo menu, with fakes in place of
 * the dialler and the photo source. The tests look at where the buttons stand, what a tap on a row
 * does, and whether the sheet is gone afterwards. A node beneath the sheet counts taps to show
 * whether the sheet holds them back.
 */
#include "widgets/ActionSheet.h"

#include "core/base/LanguageManager.h"
#include "support/AppTest.h"
#include "support/FakeBrowser.h"
#include "support/FakePhotos.h"
#include "widgets/BaseBtn.h"
#include "widgets/PhotoSource.h"

using testing::ElementsAre;

using ActionSheetTest = AppTest;

namespace {

// The tops of the open sheet's buttons, from the top; the cancel button comes last.
std::vector<qreal> buttonTops(Node &screen) {
    auto &sheet = *screen.childByName("actionSheet");
    std::vector<qreal> tops;
    // Positions are taken relative to the sheet, and the buttons come in tree order, which callers
    // rely on when they read back() as the cancel button.
    for (const auto &node : sheet.subtree()) {
        if (dynamic_cast<const BaseBtn *>(node.get()))
            tops.push_back(sheet.globalToLocal(node->localToGlobal({})).y());
    }
    return tops;
}

} // namespace

TEST_F(ActionSheetTest, CallSheetDialsAndClosesOnlyByCancel) {
    const FakeBrowser dialer;
    int tapsBeneath = 0;
    const auto beneath = place({});
    beneath->graphics().hitRect({0, 0, 1080, 1920});
    beneath->on(PointerEvent::Click, beneath.get(), [&] { ++tapsBeneath; });
    // Opened twice on purpose: if a second sheet were stacked on the first, the one tap on cancel
    // below would leave a sheet standing and the last tap would not get through.
    for (int twice = 0; twice < 2; ++twice)
        ActionSheet::openCall(page(), "4001234567", "400-123-4567");
    app.settle();

    // This point lies on the dim above the buttons; the tap must neither close the sheet nor reach
    // the node beneath.
    app.tapAt({540, 400});
    app.tap("400-123-4567");
    app.tap("呼叫");
    // The number row and the call row both dial, with the bare digits and not the label with its
    // dashes.
    EXPECT_THAT(dialer.opened, ElementsAre("tel:4001234567", "tel:4001234567"));
    EXPECT_EQ(tapsBeneath, 0);

    app.tap("取消");
    app.tapAt({540, 400});
    EXPECT_FALSE(app.shows("呼叫"));
    EXPECT_EQ(tapsBeneath, 1);
}

// The panel comes up from as far below as the sheet asks, and the dim shows between its buttons.
TEST_F(ActionSheetTest, SlidesInFromItsOwnDistanceWithNothingBetweenItsButtons) {
    const auto cancelTop = [this] { return buttonTops(page()).back(); };
    for (const qreal slide : {432.0, 960.0}) {
        ActionSheet::open(page(),
                          {.rows = {{"拍照", {}}, {"从相册选择", {}}}, .layout = {.rowGap = 20, .slide = slide}});
        // Read before any time passes, so the panel is still at its start: with a slide of 432 the
        // cancel button's top is at 1780 + 432 = 2212.
        EXPECT_NEAR(cancelTop(), 1780 + slide, 0.5) << slide;
        app.settle();
        EXPECT_NEAR(cancelTop(), 1780, 0.5) << slide;
        // A panel painted behind the buttons would make these two points differ in colour.
        EXPECT_EQ(app.colorAt({540, 1620}), app.colorAt({540, 400})) << "the dim between the rows";
        ActionSheet::remove(page());
    }
}

class PhotoMenu : public AppTest {
protected:
    void choose(const QString &row) {
        PhotoSource::openMenu(page(), {&page(), [this](const QImage &picture) { received << picture.size(); }});
        app.settle();
        app.tap(row);
    }

    FakePhotos photos;
    QList<QSize> received;
};

TEST_F(PhotoMenu, HandsOverThePictureOfEitherSourceAndCloses) {
    photos.willChoose(QImage(30, 20, QImage::Format_RGB32));
    choose("拍照");
    choose("从相册选择");

    EXPECT_THAT(photos.asked, ElementsAre(Photos::Source::Camera, Photos::Source::Library));
    EXPECT_THAT(received, ElementsAre(QSize(30, 20), QSize(30, 20)));
    EXPECT_FALSE(app.showsNamed("actionSheet"));
}

TEST_F(PhotoMenu, StandsAtTheBottomInThreeRowsThatTouch) {
    PhotoSource::openMenu(page(), {});
    app.settle();
    // Tops 140 units apart, with no gap between rows.
    EXPECT_THAT(buttonTops(page()), ElementsAre(1500, 1640, 1780));
}

TEST_F(PhotoMenu, DropsAPictureThatCannotBeDecodedWithoutAWord) {
    photos.willGiveNoPicture();
    for (const auto *row : {"拍照", "从相册选择"}) {
        choose(row);
        // With no text at all on screen, the sheet must have closed and no toast may have come up.
        EXPECT_THAT(app.texts(), testing::IsEmpty()) << row;
    }
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(PhotoMenu, TellsWhyThereIsNoPictureAndCloses) {
    using enum Photos::Outcome;
    // A failure has its own message for each source, so the same outcome is tried with both rows.
    for (const auto &[row, outcome, toast] : {std::tuple{"拍照", Cancelled, "PhotoCancel"},
                                              {"拍照", Failed, "takePhotoError"},
                                              {"从相册选择", Failed, "chosePhotoError"}}) {
        photos.next = {outcome};
        choose(row);
        EXPECT_TRUE(app.shows(LanguageManager::getString(toast)));
        EXPECT_FALSE(app.showsNamed("actionSheet"));
        // Gives the toast time to go before the next round looks for its own.
        app.advance(3s);
    }
    EXPECT_TRUE(received.isEmpty());
}
