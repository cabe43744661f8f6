/*
 * Checks the pictures that ship with the app, without starting it: that they decode, that they are
 * not a single flat colour, and that the covers have an even ground at their sides. The paths come
 * from the preload list plus those put together here; a picture in neither list goes unchecked.
 */
#include "core/base/PreloadList.h"
#include "platform/device/Resources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kSubjectCount = 11;

QImage shipped(const QString &path) {
    return QImage(Resources::nativePath(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QStringList covers() {
    QStringList paths{"/res/global/book/default.jpg"};
    for (int subjectId = 1; subjectId <= kSubjectCount; ++subjectId)
        paths << QString("/res/global/book/%1.jpg").arg(subjectId);
    return paths;
}

QStringList loadedOnDemand() {
    QStringList paths{"/res/splash/background.jpg", "/res/splash/logo.png",
                      "/res/splash/company.png",    "/res/splash/icon.png",
                      "/res/global/map/ic_map.png", "/res/global/guide/img_guide_change.png"};
    for (int page = 1; page <= 4; ++page)
        paths << QString("/res/global/bg_appstart_%1.jpg").arg(page);
    return paths + covers();
}

bool isBlank(const QImage &picture) {
    // The copy shares its pixels until fill detaches it, so the original stays intact for the
    // comparison. The picture may not be null, as its first pixel is read.
    QImage plain = picture;
    plain.fill(picture.pixel(0, 0));
    return picture == plain;
}

TEST(ShippedPictures, EveryOneDecodesAndShowsSomething) {
    for (const QString &path : shippedPreloadList() + loadedOnDemand()) {
        const QImage picture = shipped(path);
        // The null check must come first, because isBlank reads a pixel.
        EXPECT_FALSE(picture.isNull() || isBlank(picture)) << path.toStdString();
    }
}

// The lesson detail fills the room on both sides of a cover with the colour of its pixel (10, 10).
TEST(ShippedPictures, CoversBlendIntoTheirCornerColour) {
    constexpr int kJpegNoise = 6;
    for (const QString &path : covers()) {
        const QImage cover = shipped(path);
        // Compares grey values of the first and last column, not colours; a ground of 200 allows
        // 194 to 206.
        const int ground = qGray(cover.pixel(10, 10));
        for (int y = 0; y < cover.height(); ++y) {
            for (const int x : {0, cover.width() - 1})
                ASSERT_NEAR(qGray(cover.pixel(x, y)), ground, kJpegNoise) << path.toStdString() << " row " << y;
        }
    }
}

} // namespace
