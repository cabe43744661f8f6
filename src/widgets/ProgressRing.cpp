/*
 * Draws a sector that grows over a disc, under a smaller disc that leaves only a ring of it
 * visible. Every change of progress goes through `show`, which turns the progress of one part into
 * a share of the whole.
 */
#include "widgets/ProgressRing.h"

#include "core/base/StyleConfig.h"

#include <algorithm>

using namespace StyleConfig;

namespace {

constexpr auto kProgress = "progress";
constexpr QRectF kFace(0, 0, 300, 400);
constexpr QRectF kRing(0, 0, 300, 300);
constexpr qreal kInnerRadius = 135;
constexpr int kPercentSize = 70;
constexpr qreal kCaptionY = 350;

// Clockwise from twelve o'clock.
QPainterPath sector(qreal degrees) {
    QPainterPath path(kRing.center());
    // Qt measures angles counter-clockwise from three o'clock, so 90 is the top and a negative
    // sweep runs clockwise.
    path.arcTo(kRing, 90, -degrees);
    path.closeSubpath();
    return path;
}

} // namespace

ProgressRing::ProgressRing(int parts) : _parts(parts), _sector(add()) {
    graphics().fillRect(kFace, C0).fillCircle(kRing.center(), kRing.width() / 2, C6);
    // Added after the sector's node, so it covers the middle and leaves a ring 15 wide.
    add()->graphics().fillCircle(kRing.center(), kInnerRadius, C0);
    _percent = add<BaseText>("0%", kRing.width(), kPercentSize, C3, Align::Center, TextOptions{.bold = true});
    _percent->centreY(kRing.height());
    addAt<BaseText>({0, kCaptionY}, "载入中...", kFace.width(), F2, C2, Align::Center)->setName("loadingTxt");
    keepAspect(Qt::AlignCenter);
}

void ProgressRing::show(int part, double now, double max) {
    // Multiplying first keeps 29 of 100 from becoming 28.99... More than the whole, which a download may report,
    // stays at the whole rather than running the ring past its end.
    const double ofPart = max > 0 && now > 0 ? 100 * std::min(now, max) / max : 0;
    // Half of the second of two parts gives (100 + 50) / 2 = 75.
    const double percent = (100 * part + ofPart) / _parts;
    _percent->setText(QString::number(int(percent)) + '%');
    _sector->graphics().clear();
    if (percent > 0)
        _sector->graphics().fillPath(sector(percent * 360 / 100), C1);
}

void ProgressRing::followPart(EventDispatcher &source, int part) {
    // Lets go of the old source first, so that its later events cannot overwrite the new part.
    stopFollowing();
    show(part, 0, 0);
    _source = &source;
    source.on(kProgress, this,
              [this, part](const Value &bytes) { show(part, bytes["now"].toNumber(), bytes["max"].toNumber()); });
}

void ProgressRing::stopFollowing() {
    if (_source)
        std::exchange(_source, nullptr)->off(kProgress, this);
}
