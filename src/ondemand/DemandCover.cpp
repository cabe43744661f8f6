#include "ondemand/DemandCover.h"

#include "core/base/BaseBitMap.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr QRectF kCoverArea{0, 0, qorin::AppWidth, 403};
constexpr QRectF kTitleStrip{0, kCoverArea.height(), qorin::AppWidth, DemandCover::kHeight - kCoverArea.height()};
constexpr QSizeF kPictureSize =
    CoverPicture::kShippedSize * (kCoverArea.height() / CoverPicture::kShippedSize.height());
constexpr QRectF kPlayArea{0, 0, kPictureSize.width() / 2, kPictureSize.height() * 2 / 3};
constexpr QPoint kColorSample{10, 10};
constexpr qreal kTint = 0.3;
constexpr qreal kMargin = 30;
constexpr qreal kCountWidth = 170;
constexpr qreal kTitleWidth = qorin::AppWidth * 4 / 5;
constexpr qreal kTapTolerance = 50;
constexpr QRectF kBackArea{0, 0, 200, 200};

// A press, and a release that falls within the tolerance of it in both directions.
void onSteadyRelease(Node &node, const Callback<> &onTap) {
    const auto pressedAt = make<QPointF>();
    node.on(PointerEvent::Press, &node, [&node, pressedAt] { *pressedAt = node.pointer(); });
    node.on(PointerEvent::Click, &node, [&node, pressedAt, onTap] {
        const auto travel = node.pointer() - *pressedAt;
        if (std::abs(travel.x()) < kTapTolerance && std::abs(travel.y()) < kTapTolerance)
            onTap();
    });
}

} // namespace

DemandCover::DemandCover(const DemandRecord &lesson, Options options)
    : _options(std::move(options)), _picture(add<CoverPicture>(kPictureSize)) {
    _picture->centreIn(kCoverArea);
    _picture->keepAspect();
    _picture->once(CoverPicture::LOADED, this, &DemandCover::takeColor);
    addPlayButton();
    addBackArea();

    const auto title = addAt<BaseText>({kMargin, 0}, " ", kTitleWidth, F3, C0, Align::Left);
    title->setText(firstLineOf(lesson.name(), title->format(), kTitleWidth, 1));
    saleSumTxT = addAt<BaseText>({qorin::AppWidth - kMargin - kCountWidth, 0}, "0", kCountWidth, F5, C0, Align::Right);
    setPlayCount(lesson.playCount());
    for (const auto &label : {title, saleSumTxT})
        label->centreY(kTitleStrip.height(), kTitleStrip.top());
}

void DemandCover::setPlayCount(int count) {
    saleSumTxT->setText(LanguageManager::getString("saleSum").replace("{sum}", QString::number(count)));
}

void DemandCover::addPlayButton() {
    playImg = add();
    playImg->setName("play");
    playImg->graphics().hitRect(kPlayArea);
    playImg->addChild(BaseBitMap::icon("/res/global/bt_viedo_paly.png"))->centreIn(kPlayArea);
    playImg->centreIn(kCoverArea);
    playImg->setTouchable(false);
    onSteadyRelease(*playImg, _options.onPlay);
}

void DemandCover::addBackArea() {
    const auto back = add();
    back->setName("back");
    back->graphics().hitRect(kBackArea);
    back->addChild(BaseBitMap::icon("/res/global/bt_back_white.png"))->centreIn(kBackArea);
    back->setChildrenTakeInput(false);
    onSteadyRelease(*back, _options.onBack);
}

void DemandCover::takeColor() {
    if (const auto &image = _picture->image(); image.valid(kColorSample))
        _colorInt = image.pixel(kColorSample) & RGB_MASK;
    drawGround();
    _options.onLoaded();
}

void DemandCover::drawGround() {
    graphics()
        .fillRect(kCoverArea, _colorInt)
        .fillRect(kTitleStrip, _options.tintsTitle ? _colorInt : 0, kTint)
        .fillRect(kTitleStrip, C2, kTint);
}
