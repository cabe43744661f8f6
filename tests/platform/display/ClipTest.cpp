/*
 * Loads clips from bytes and judges them mainly by the pixels that the stage then shows. load()
 * runs the loop until the answer has come, and shownAtWidth() makes the clip the only child of the
 * stage, scales it and grabs the picture. Content that cannot be shown is expected to give a null
 * clip.
 */
#include "platform/display/Clip.h"

#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

namespace {

Ref<Clip> load(const QByteArray &bytes) {
    Owner owner;
    // A null clip is an answer too, so the optional is what tells a failure from no answer yet.
    std::optional<Ref<Clip>> result;
    Clip::load(bytes, {&owner, [&](Ref<Clip> clip) { result = std::move(clip); }});
    EXPECT_FALSE(result) << "answered inside the call";
    EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
    return result.value_or(nullptr);
}

QByteArray svg(const QByteArray &size, const QByteArray &body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" + body + "</svg>";
}

QImage redPicture() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

QImage shownAtWidth(const Ref<Clip> &clip, int width) {
    stage().resize({400, 200});
    stage().removeChildren();
    stage().addChild(clip)->scaleToWidth(width);
    return stage().grab();
}

} // namespace

TEST(Clip, TellsItsKindByContentAndScalesFromItsNaturalSize) {
    const QByteArray png = Images::encodePng(redPicture());
    const QByteArray embedded = "<image width='40' height='20' href='data:image/png;base64," + png.toBase64() + "'/>";
    for (const QByteArray &bytes : {png, Images::encodeJpeg(redPicture()), svg("viewBox='0 0 40 20'", embedded),
                                    svg("width='40' height='20'", "<rect width='40' height='20' fill='red'/>")}) {
        const auto clip = load(bytes);
        ASSERT_TRUE(clip);
        // From 40 by 20 to width 200 is a scale of 5, which makes the height 100. So (190, 90)
        // lies just inside the clip and (210, 90) beside it.
        const QImage shown = shownAtWidth(clip, 200);
        EXPECT_EQ(clip->naturalSize(), QSizeF(40, 20));
        EXPECT_EQ(clip->height(), 100);
        // Pure red has no green, but JPEG loses a little, hence a limit instead of an exact
        // colour.
        EXPECT_LT(shown.pixelColor(190, 90).green(), 10);
        EXPECT_EQ(shown.pixelColor(210, 90), Qt::white);
        EXPECT_EQ(stage().targetAt({190, 90}), clip.get());
    }
}

TEST(Clip, DrawingStaysSharpWhenItsScaleChanges) {
    const auto clip = load(svg("width='4' height='2'", "<rect width='2' height='2'/>"));
    ASSERT_TRUE(clip);
    // The left half is filled, so the edge lies at half the width: between pixels 3 and 4 at width
    // 8, between 199 and 200 at width 400. A small bitmap enlarged to 400 would blur there.
    for (const int width : {8, 400}) {
        const QImage shown = shownAtWidth(clip, width);
        EXPECT_EQ(shown.pixelColor(width / 2 - 1, 1), Qt::black);
        EXPECT_EQ(shown.pixelColor(width / 2, 1), Qt::white);
    }
}

TEST(Clip, SetsAllTextInOneFont) {
    const auto shownIn = [](const QByteArray &font) {
        return shownAtWidth(load(svg("width='200' height='100'", "<text y='50' " + font + ">直角 Wig 12</text>")), 400);
    };
    const QImage plain = shownIn("");
    // Shows that the text is drawn at all. Without it, the comparison below would also hold for
    // two empty pictures.
    EXPECT_NE(plain, shownIn("fill='none'"));
    EXPECT_EQ(plain, shownIn("style='font-family: monospace'"));
}

TEST(Clip, FailsForWhatItCannotShow) {
    // Besides bytes of no known kind, these are a PNG cut off after 40 bytes, drawings without
    // area or of extreme height, and one that refers to a picture outside itself.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("no clip"), Images::encodePng(redPicture()).left(40),
                                    svg("width='0' height='0'", ""), svg("width='1' height='1000000'", ""),
                                    svg("width='9' height='9'", "<image href='/etc/secret.png'/>")})
        EXPECT_FALSE(load(bytes)) << bytes.toStdString();
}
