/*
 * Checks what an advert record accepts, how the partner's address is found in a configuration, and
 * how the banner turns, swipes and opens links. The record tests feed text to the parser and need
 * no app. The banner tests move the app's clock to bring about turns and compare the colour at one
 * point, so they see the picture drawn as well as the page number.
 */
#include "core/base/qorin.h"
#include "lessons/AdScroll.h"
#include "lessons/AdvertRecord.h"
#include "lessons/PartnerBar.h"
#include "platform/device/Device.h"
#include "support/AppTest.h"
#include "support/FakeBrowser.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Takes the entries as JSON objects parted by commas. The version is a string here and a number in
// the first test, and both forms are accepted.
std::optional<AdvertRecord> recordOf(const QString &entries) {
    return AdvertRecord::parse(R"({"verId":"3","data":[)" + entries + "]}");
}

TEST(AdvertRecord, DecodesWhetherOrNotReservedCharactersAreEscaped) {
    const QString text =
        R"({"verId":3,"data":[{"id":1,"url":"http://a.test/图.jpg","link":"http://a.test/?x=1&y=2"}]})";
    // The first round escapes all reserved characters, the second leaves colon, comma and slash as
    // they are; both must give back the same text.
    for (const auto *leftPlain : {"", ":,/"}) {
        const auto record = AdvertRecord::decode(QUrl::toPercentEncoding(text, leftPlain));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->text, text);
        EXPECT_EQ(record->verId, 3);
    }
    // In turn: nothing at all, an object that never closes, a broken escape, and an object without
    // any of its fields.
    for (const auto *broken : {"", "%7B", "%E4%zz", "%7B%7D"})
        EXPECT_FALSE(AdvertRecord::decode(broken)) << broken;
}

// One bad entry refuses the whole record. A bad link, as in the next test, costs just the link.
TEST(AdvertRecord, RefusesIdsThatArePathsAndPicturesThatAreNotOnTheWeb) {
    for (const auto *entry : {R"({"id":"../passport","url":"http://a.test/1.jpg"})", R"({"url":"http://a.test/1.jpg"})",
                              R"({"id":1,"url":"file:///etc/1.jpg"})", R"({"id":1})"})
        EXPECT_FALSE(recordOf(entry)) << entry;
}

TEST(AdvertRecord, KeepsOnlyWebLinksOfAdvertsWhoseIdIsTheirPosition) {
    // Positions count from 1. The first id fits even as a string, 5 stands second and loses its
    // link, and 3 fits but its link is not a web address.
    const auto record = recordOf(R"({"id":"1","url":"http://a.test/1","link":"https://one.test"},
                                    {"id":5,"url":"http://a.test/5","link":"https://five.test"},
                                    {"id":3,"url":"http://a.test/3","link":"tel:110"})");
    QStringList links;
    for (const auto &advert : record.value().adverts)
        links << advert.link;
    EXPECT_THAT(links, ElementsAre("https://one.test", "", ""));
}

// The first content met inside an element of the third level decides. An empty b is passed over,
// as in the second row, but the c in the third row ends the search with nothing although an
// address follows. Text one level too high and XML that is cut off give nothing either.
TEST(PartnerBar, FindsTheSiteThreeLevelsDown) {
    const std::pair<const char *, const char *> cases[] = {
        {"<r><a><b> http://one.test </b><b>http://two.test</b></a></r>", "http://one.test"},
        {"<r><a/><a><b/><b>http://two.test</b></a></r>", "http://two.test"},
        {"<r><a><b><c/></b><b>http://two.test</b></a></r>", ""},
        {"<r><a>http://one.test</a></r>", ""},
        {"<r><a><b>http://one.test</b>", ""},
    };
    for (const auto &[configuration, address] : cases)
        EXPECT_EQ(PartnerBar::siteAddress(configuration), address) << configuration;
}

class Banner : public AppTest {
protected:
    static constexpr QPointF kLeft{200, 180};
    static constexpr QPointF kRight{900, 180};

    // The two pictures alternate, so neighbours differ in colour but pages 0 and 2 of three look
    // alike; the link carries the page's number.
    void showPages(int count) {
        std::vector<AdScroll::Page> pages;
        pages.reserve(count);
        for (int page = 0; page < count; ++page)
            pages.push_back(
                {page % 2 ? "/res/ad/ic_ban2.jpg" : "/res/ad/ic_ban3.jpg", QString("http://%1.test").arg(page)});
        banner = place<AdScroll>({}, QSizeF(1080, 360));
        banner->setImg(pages);
    }

    FakeBrowser browser;
    Ref<AdScroll> banner;
};

TEST_F(Banner, TurnsRoundAndRoundButNotUnderAFinger) {
    showPages(3);
    const QRgb first = app.colorAt(kLeft);
    app.advance(6100ms);
    EXPECT_EQ(banner->page(), 1);
    EXPECT_NE(app.colorAt(kLeft), first);
    // At 16.1 s three turns are over, through pages 1 and 2 back to 0.
    app.advance(10s);
    EXPECT_EQ(banner->page(), 0);
    EXPECT_EQ(app.colorAt(kLeft), first);

    app.press(kLeft);
    app.advance(8s);
    app.release();
    // Four seconds after the finger lifts nothing has turned, and at 6.1 s the page has: the wait
    // begins anew at the release.
    app.advance(4s);
    EXPECT_EQ(banner->page(), 0);
    app.advance(2100ms);
    EXPECT_EQ(banner->page(), 1);
}

TEST_F(Banner, SwipesWithoutEndAndOnlyATapOpensTheLink) {
    showPages(3);
    // Dragging right from page 0 goes back round to the last page, 2, and the drag left afterwards
    // returns from there to 0.
    app.drag(kLeft, kRight);
    EXPECT_EQ(banner->page(), 2);
    EXPECT_THAT(browser.opened, IsEmpty());
    app.tapAt(kLeft);
    app.drag(kRight, kLeft);
    EXPECT_EQ(banner->page(), 0);
    EXPECT_THAT(browser.opened, ElementsAre("http://2.test"));
}

TEST_F(Banner, StandsStillWithOnePictureOrWhileUpdatingYetOpensItsLink) {
    // One page alone, then two pages held still by the update: neither the drag nor seven seconds
    // may move them.
    for (const int count : {1, 2}) {
        showPages(count);
        banner->setUpdating(count > 1);
        const QRgb first = app.colorAt(kLeft);
        app.drag(kRight, kLeft);
        app.advance(7s);
        EXPECT_EQ(app.colorAt(kLeft), first);
        app.tapAt(kLeft);
    }
    EXPECT_THAT(browser.opened, ElementsAre("http://0.test", "http://0.test"));
}

TEST_F(Banner, TakesTapsAgainAfterATurnThatAnUpdateBeganDuring) {
    showPages(2);
    // A turn is under way at this moment. The update must let it finish on page 1, whose link the
    // tap then opens.
    app.advance(5500ms);
    banner->setUpdating(true);
    app.advance(1s);
    app.tapAt(kLeft);
    EXPECT_THAT(browser.opened, ElementsAre("http://1.test"));
}

TEST_F(Banner, DrawsNoGroundOfItsOwn) {
    banner = place<AdScroll>({}, QSizeF(1080, 360));
    EXPECT_EQ(QColor(app.colorAt(kLeft)), QColor(Qt::white)); // the screen's, until pictures come
}

// On a tablet the layers stretch the design more across than down.
class TabletBanner : public Banner {
protected:
    void SetUp() override {
        app.useDevice(Device::Profile::Ios, {1536, 2048});
        Banner::SetUp();
    }
};

TEST_F(TabletBanner, DotsKeepTheirPitchAndEachStaysRound) {
    showPages(3);
    const auto dots = banner->childByName("dots")->children();
    ASSERT_EQ(dots.size(), 3U);
    for (size_t dot = 0; dot < dots.size(); ++dot) {
        const auto drawn = dots[dot]->globalTransform();
        EXPECT_NEAR(drawn.m11(), drawn.m22(), 1e-9);
        EXPECT_NEAR(drawn.m11(), qorin::ScaleY, 1e-9); // the smaller factor
        if (dot > 0) {
            const auto pitch = dots[dot]->localToGlobal({}) - dots[dot - 1]->localToGlobal({});
            // The pitch follows the stretch across while the dots take the smaller factor both
            // ways. If the stage fills this screen, the factors are 1536 / 1080 = 1.42 and 2048 /
            // 1920 = 1.07, which sets the dots about 42.7 pixels apart.
            EXPECT_NEAR(pitch.x(), 30 * qorin::ScaleX, 1e-6);
            EXPECT_EQ(pitch.y(), 0);
        }
    }
}

} // namespace
