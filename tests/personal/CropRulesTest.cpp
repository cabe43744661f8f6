/*
 * Checks the arithmetic of cropping a photo to a head picture: fitting the photo, limiting the
 * zoom, moving the picture back over the frame and cutting. Positions are relative to the middle
 * of the frame, which reaches from -400 to 400 both ways.
 */
#include "personal/CropRules.h"

#include <gtest/gtest.h>

using namespace CropRules;

namespace {

QImage filled(QSize size, Qt::GlobalColor color = Qt::white) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(CropRules, APhotoIsFittedAndAWideOneTurned) {
    // A copy fills 1080 × 1769 as far as its shape allows, after a photo wider than high is
    // turned. 2000 × 100 becomes 100 × 2000 and then 88 × 1769; a side that would shrink below one
    // pixel stays 1.
    const std::pair<QSize, QSize> cases[] = {{{400, 300}, {1080, 1440}},
                                             {{300, 400}, {1080, 1440}},
                                             {{500, 500}, {1080, 1080}},
                                             {{2000, 100}, {88, 1769}},
                                             {{1, 5000}, {1, 1769}}};
    for (const auto &[photo, copy] : cases)
        EXPECT_EQ(workingCopy(filled(photo)).size(), copy);

    // The size is the same for either direction of turning, so a coloured pixel has to tell them
    // apart.
    auto wide = filled({2, 1});
    wide.setPixelColor(0, 0, Qt::red);
    EXPECT_EQ(workingCopy(wide).pixelColor(0, 0), Qt::red); // clockwise: the left end comes to the top
}

TEST(CropRules, AStepPastALimitIsRefused) {
    EXPECT_EQ(zoomed(1, 2), 2);
    // 1.9 × 1.1 is 2.09, over the limit of 2; the zoom stays at 1.9 and is not moved up to the
    // limit.
    EXPECT_EQ(zoomed(1.9, 1.1), 1.9);
    EXPECT_EQ(zoomed(1, 0.8), 0.8);
    EXPECT_EQ(zoomed(0.85, 0.9), 0.85);

    // Counter-scaled as on 1080 × 2400, the picture is drawn 0.8 high at a zoom of 1, and as tall as 2 at 2.5.
    const QSizeF tall(1, 0.8);
    EXPECT_EQ(zoomed(1, 0.9, tall), 1) << "no step smaller";
    EXPECT_EQ(zoomed(2, 1.2, tall), 2) << "across it would pass 2";
    EXPECT_EQ(zoomed(1, 1.5, tall), 1.5);
    EXPECT_DOUBLE_EQ(zoomed(1.5, 0.9, tall), 1.35);
}

TEST(CropRules, TheCorrectionClosesTheGaps) {
    EXPECT_EQ(correction({-540, -720, 1080, 1440}, Prefer::TopLeft), QPointF());
    // The left edge at -300 goes back to -400 and the bottom at 340 down to 400, hence -100 and
    // 60.
    EXPECT_EQ(correction({-300, -1100, 1080, 1440}, Prefer::TopLeft), QPointF(-100, 60));
    // Narrower than the frame, the picture cannot close both sides, so the preference picks the
    // edge it is put against.
    EXPECT_EQ(correction({-44, -800, 88, 1769}, Prefer::TopLeft), QPointF(-356, 0));
    EXPECT_EQ(correction({-44, -800, 88, 1769}, Prefer::BottomRight), QPointF(356, 0));
}

TEST(CropRules, TheCutIsBlackWhereThePictureDoesNotReach) {
    // The frame of 800 is cut to 200, so the 88 units of picture fill 22 columns: 10 is inside, 30
    // outside.
    const auto head = cut(filled({88, 1769}), {-400, -800, 88, 1769});
    EXPECT_EQ(head.size(), QSize(200, 200));
    EXPECT_EQ(head.pixelColor(10, 100), Qt::white);
    EXPECT_EQ(head.pixelColor(30, 100), Qt::black);
}
