/*
 * Follows the advert banner from the shipped pictures to downloaded ones. A check sends the stored
 * version, a newer one has its pictures fetched into adDir, and the record in adVerId.txt is
 * written once they are all there. Record and folder must agree in number, or the app asks again
 * with version 0. The tests hold or spoil single answers of the service to look at the states in
 * between, and read the banner by its colour, its links and the caption shown during an update.
 */
#include "core/base/ClientDataManager.h"
#include "core/base/qorin.h"
#include "platform/data/Crypto.h"
#include "platform/device/Storage.h"
#include "standin/routes/Lessons.h"
#include "standin/school/Pictures.h"
#include "support/Journey.h"
#include "widgets/TopBar.h"

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kCheck = "/rest/advert/newestAdvert";
// The common start of the picture addresses, so a count or a fault given for it covers all the
// pictures.
constexpr auto kPictures = "/zizezo_rs/advert/";
constexpr auto kCaption = "更新中...请稍后...";

class AdvertsJourney : public Journey {
protected:
    [[nodiscard]] Adverts &adverts() { return service.state<Adverts>(); }
    // One point inside the banner tells its states apart: the pictures used here are strongly
    // coloured, an empty banner is nearly grey.
    [[nodiscard]] QRgb bannerColor() { return app.colorAt({30, 400}); }
    // The record as raw text, or an empty text if there is none.
    [[nodiscard]] static QString stored() { return ClientDataManager::getData("adVerId.txt").value_or(""); }
    void swipe() { app.drag({900, 330}, {200, 330}); }
    void refresh() { app.drag({540, 700}, {540, 1400}); }
};

TEST_F(AdvertsJourney, ShippedPicturesGiveWayToDownloadedOnesWithLinks) {
    // Holding a picture back keeps the update under way while the caption and the shipped pictures
    // are looked at.
    service.failNext(kPictures, Fault::hang());
    app.logIn(sample::student);
    // Without a record the version sent is 0.
    EXPECT_EQ(service.lastBody(kCheck)["adVerId"], 0);
    EXPECT_TRUE(app.shows(kCaption));
    app.shot("lessons-adverts-updating");
    app.tapNamed("banner");
    // The shipped pictures carry no links.
    EXPECT_THAT(browser.opened, IsEmpty());

    app.tap("点播"); // the update goes on, and no second one starts
    EXPECT_TRUE(app.shows(kCaption));
    service.release();
    app.settle();
    EXPECT_FALSE(app.shows(kCaption));
    EXPECT_EQ(service.count(kPictures), 3);
    app.tapNamed("banner");
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/web/liveWeek")));

    swipe();
    app.shot("lessons-adverts-second");
    // Taken before the tap, since the time goes into both the link and its signature.
    const auto time = QString::number(qint64(Clock::wallMs() / 1000));
    app.tapNamed("banner");
    // The signature is the MD5 of account, account id, time and partner secret, joined without
    // separators.
    const auto sign = Crypto::md5Hex(("xiaoming50001" + time + sample::partnerSecret).toUtf8());
    // Only the start is compared, because the digits after "n=0." cannot be foretold.
    EXPECT_THAT(browser.opened.last().toStdString(),
                testing::StartsWith((service.url("/partner/signOn?account=xiaoming&account_id=50001&time=") + time
                                     + "&sign=" + sign + "&from=web&n=0.")
                                        .toStdString()));
}

TEST_F(AdvertsJourney, LaterStartShowsTheStoredOnesInTheRecordsOrderAndDownloadsNothing) {
    QImage picture(1080, 360, QImage::Format_RGB32);
    // The record names 9 before 2, against the order of the file names, so a white banner at the
    // start shows that the record decides.
    for (const auto &[name, colour] : {std::pair{"adDir/9.jpg", Qt::white}, {"adDir/2.jpg", Qt::black}}) {
        picture.fill(colour);
        Storage::write(name, encodePicture(picture, "JPEG"));
    }
    ClientDataManager::saveData("adVerId.txt", QString(R"({"verId":7,"data":[{"id":9,"url":"http://a.test/9.jpg"},
        {"id":2,"url":"http://a.test/2.jpg","link":"%1"}]})")
                                                   .arg(service.url("/partner/signOn")));
    app.startAsGuest();
    EXPECT_EQ(service.lastBody(kCheck)["adVerId"], 7);
    EXPECT_EQ(service.count(kPictures), 0);
    EXPECT_EQ(qGray(bannerColor()), 255);
    swipe();
    app.tapNamed("banner");
    // A guest has no account to sign on with, so the partner link gets nothing but its origin.
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/partner/signOn?from=web")));
}

TEST_F(AdvertsJourney, BrokenUpdateKeepsWhatIsShownAndIsMadeUpForLater) {
    app.startAsGuest();
    const auto before = stored();
    ++adverts().version;
    // Each case gives the fault, how often it strikes and the downloads expected. A single answer
    // that is no picture is enough to spoil the update, though all three downloads are made.
    const std::tuple<Fault, int, int> cases[] = {
        {Fault::drop(), 3, 3}, {Fault::empty(), 3, 3}, {Fault::answer(Reply::text("no picture")), 1, 3}};
    for (const auto &[fault, times, downloads] : cases) {
        service.clearLog();
        service.failNext(kPictures, fault, times);
        refresh();
        // The stored version stays at 7 after a failed update, so the next refresh finds version 8
        // still to be fetched.
        EXPECT_EQ(service.lastBody(kCheck)["adVerId"], 7);
        EXPECT_EQ(service.count(kPictures), downloads);
        EXPECT_FALSE(app.shows(kCaption));
        EXPECT_GT(QColor(bannerColor()).saturation(), 100);
        EXPECT_EQ(stored(), before);
    }

    service.clearLog();
    // This time the check itself is held, which leaves the emptied banner on view before any new
    // picture arrives.
    service.failNext(kCheck, Fault::hang());
    app.tap("点播"); // the folder was emptied, so the banner is too until the new pictures have come
    EXPECT_LT(QColor(bannerColor()).saturation(), 30);
    // The record still says 7, but the folder no longer matches it, so everything is asked for
    // anew.
    EXPECT_EQ(service.requests(kCheck).at(0).body()["adVerId"], 0);
    service.release();
    app.settle();
    EXPECT_TRUE(stored().contains(R"("verId":8)"));
    EXPECT_GT(QColor(bannerColor()).saturation(), 100);
}

TEST_F(AdvertsJourney, APageSwitchDuringAnUpdateEmptiesTheBannerUntilTheUpdateFillsIt) {
    app.startAsGuest();
    ++adverts().version;
    // The folder is already being refilled when the page changes, so the new page has no full set
    // to show.
    service.failNext(kPictures, Fault::hang());
    refresh();
    EXPECT_TRUE(app.shows(kCaption));
    app.tap("点播");
    EXPECT_LT(QColor(bannerColor()).saturation(), 30);
    app.tapNamed("banner");
    EXPECT_THAT(browser.opened, IsEmpty());
    service.release();
    app.settle();
    EXPECT_TRUE(stored().contains(R"("verId":8)"));
    EXPECT_GT(QColor(bannerColor()).saturation(), 100);
}

TEST_F(AdvertsJourney, StoredPicturesShowOnlyWhenTheFolderHoldsOneForEachAdvert) {
    // Every check fails, so no update can replace the files and the record laid out below.
    service.failNext(kCheck, Fault::drop(), 10);
    app.startAsGuest();
    QImage picture(1080, 360, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const auto record = QString(R"({"verId":7,"data":[{"id":1,"url":"http://a.test/1.jpg","link":"%1"},
        {"id":2,"url":"http://a.test/2.jpg"}]})")
                            .arg(service.url("/web/liveWeek"));
    // One file too many has everything fetched again; two files show, whatever their names.
    for (const auto &[files, fetches] :
         {std::pair{QStringList{"1.jpg", "2.jpg", "5.jpg"}, 1}, {QStringList{"1.jpg", "5.jpg"}, 0}}) {
        // Files of the previous round would add to the number that is compared with the record.
        ClientDataManager::clearDir("adDir");
        for (const auto &file : files)
            Storage::write("adDir/" + file, encodePicture(picture, "JPEG"));
        ClientDataManager::saveData("adVerId.txt", record);
        service.clearLog();
        app.swapTo("NoLoginLessonView");
        // Counts only the checks that send 0, the sign that the stored pictures were not accepted.
        EXPECT_EQ(service.count({kCheck, "adVerId", 0}), fetches) << files.join(' ').toStdString();
    }
    // The links go by position too: the first picture opens the link of the record's first advert.
    app.tapNamed("banner");
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/web/liveWeek")));
}

TEST_F(AdvertsJourney, PictureGoneBeforeItIsShownEndsTheUpdateAndFallsBackOnTheFolder) {
    // Holding the third picture gives time to remove the first, which has already been saved.
    service.failNext("/advert/3.jpg", Fault::hang());
    app.startAsGuest();
    ASSERT_TRUE(app.shows(kCaption));
    Storage::remove("adDir/1.jpg");
    service.release();
    app.settle();
    EXPECT_FALSE(app.shows(kCaption)); // with nothing stored, the shipped pictures stay
    EXPECT_EQ(stored(), "");

    refresh();
    ASSERT_TRUE(stored().contains(R"("verId":7)"));
    ++adverts().version;
    service.failNext("/advert/3.jpg", Fault::hang());
    refresh();
    Storage::remove("adDir/1.jpg");
    // The held request for the third picture was logged before this, so the three downloads
    // counted below all belong to the second attempt.
    service.clearLog();
    service.release();
    app.settle();
    EXPECT_EQ(service.requests(kCheck).at(0).body()["adVerId"], 0); // two files for three adverts
    EXPECT_EQ(service.count(kPictures), 3);
    EXPECT_TRUE(stored().contains(R"("verId":8)"));
    EXPECT_FALSE(app.shows(kCaption));
}

// Drawn 360 units high, a banner would be squashed on a tablet, whose design units are wider than high.
// The banner is stretched with the design, as the pictures in it are.
TEST_F(AdvertsJourney, OnATabletTheBannerIsStill360UnitsHigh) {
    app.useDevice(Device::Profile::Ios, {1536, 2048});
    app.startAsGuest();
    // The label is found by its middle, and the tabs reach 50 units above it.
    const qreal stageTabsTop = app.positionOf("全部").y() - 50;
    EXPECT_NEAR(stageTabsTop - TopBar::kHeight, 360, 0.5);
}

TEST_F(AdvertsJourney, UnreadableRecordCountsAsNoneAndAFailedCheckIsSilent) {
    // The text breaks off after the version, and the 7 in it must not be used.
    ClientDataManager::saveData("adVerId.txt", "{\"verId\":7,");
    service.failNext(kCheck, Fault::drop());
    app.startAsGuest();
    EXPECT_EQ(service.lastBody(kCheck)["adVerId"], 0);
    EXPECT_GT(QColor(bannerColor()).saturation(), 100);
    // No dialog reports the failed check, and the shipped pictures stay.
    EXPECT_FALSE(app.shows("确定"));
}

TEST_F(AdvertsJourney, PictureOnAnotherHostIsNotSentTheToken) {
    // Both names lead to the same test server, so the request still arrives and can be examined,
    // but its host differs from the service's.
    adverts().entries[0].set("url", service.url(kPictures + QString("1")).replace("127.0.0.1", "localhost"));
    // A guest would have no token that could be sent along, so the student has to be logged in.
    app.logIn(sample::student);
    const auto request = service.requests(kPictures).at(0);
    EXPECT_EQ(request.fileName(), "1");
    EXPECT_FALSE(request.bytes().contains("token"));
}

} // namespace
