// Cropping a photo straight from a camera, and a very long list of messages.
#include "Figure.h"

#include "platform/media/Images.h"
#include "support/FakePhotos.h"
#include "support/MeTabTaps.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// The message list is filled up to exactly this size before the tap that is timed.
constexpr int kMessages = 1000;

struct MeTabRig : StudentRig {
    explicit MeTabRig(const QStringList &way) {
        app.useDevice(Device::Profile::Android, kFullHd);
        app.logIn(sample::student);
        tapThroughMeTab(app, way);
    }
};

// 4000 x 3000 makes the 12 megapixels, and the result is JPEG bytes rather than an image so that
// the timed step still has to decode them.
QByteArray cameraFile() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setStops({{0, Qt::blue}, {1, Qt::yellow}});
    QPainter(&photo).fillRect(photo.rect(), sky);
    return Images::encodeJpeg(photo);
}

} // namespace

FIGURE(HeadCrop) {
    MeTabRig rig({"个人资料", "头像"});
    FakePhotos photos;
    const auto file = cameraFile();
    const auto open = [&] {
        // Decoding runs inside the timed callable, so the figure covers it along with the tap that
        // picks the photo.
        photos.willChoose(Images::decode(file));
        rig.app.tap("从相册选一张");
    };
    report("A 12-megapixel photo opens for cropping", timeOf(open), "ms", 500);

    rig.app.press({540, 1000});
    const auto pan = [&](int frame) {
        // The finger circles (540, 1000) on an ellipse: frame 0 maps to (540, 1300), and 300
        // frames at 1/9 radian each make about five turns.
        rig.app.moveTo({540 + 200 * std::sin(frame / 9.0), 1000 + 300 * std::cos(frame / 9.0)}, 0ms);
    };
    report("Panning the photo, 99 of 100 frames", measureFrames(300, pan).percentile(99), "ms", 8);
    rig.app.release();
}

FIGURE(ManyMessages) {
    MeTabRig rig({});
    auto &messages = rig.service.school().student(sample::student)->messages;
    // The index runs on into the copies: with 3 messages at first, model 3 copies the copy of
    // message 0. At least one message must be there to start from.
    for (size_t model = 0; messages.size() < kMessages; ++model) {
        messages.push_back(messages[model]);
        messages.back().id = 10'000 + int(model);
    }
    report("1,000 messages open", timeOf([&] { rig.app.tap("消息"); }), "ms", 200);
}
