#include "core/base/qorin.h"

#include "core/base/AppConfig.h"
#include "core/base/StyleConfig.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace {

constexpr QSize kTestBuildArea{420, 630};
constexpr auto kStripChangeTime = 300ms;
constexpr auto kDim = "dim";
// Some Android devices report a very high status bar that shrinks to this in landscape.
constexpr int kHighStatusBar = 100;
constexpr int kShrunkStatusBar = 70;

Node *layers = nullptr;
Node *currentSheet = nullptr;  // shows the strip's colour
Node *incomingSheet = nullptr; // carries a change in
QRgb stripColor = StyleConfig::C0;

// The screen in either orientation.
QRectF sheetArea() {
    const qreal side = std::max(Device::screenSize().width(), Device::screenSize().height());
    return {0, 0, side, side};
}

void finishStripChange() {
    Tween::kill(incomingSheet);
    incomingSheet->setAlpha(0);
    incomingSheet->setX(0);
    currentSheet->graphics().clear().fillRect(sheetArea(), stripColor);
}

void dim(Node &host, QRgb color, qreal alpha) {
    if (host.childByName(kDim))
        return;
    const auto sheet = host.add();
    sheet->setName(kDim);
    sheet->graphics().fillRect(sheetArea(), color, alpha);
}

void undim(Node &host) {
    if (const auto sheet = host.childByName(kDim))
        sheet->removeFromParent();
}

void measureDevice() {
    using namespace qorin;
    if (AppConfig::isTestBuild())
        Device::configure(Device::profile(), Device::screenAround(kTestBuildArea));
    const auto screen = Device::screenSize();
    const auto visible = Device::visibleArea();
    GlobalWidth = visible.width();
    GlobalHeight = visible.height();
    ScaleX = GlobalWidth / AppWidth;
    ScaleY = GlobalHeight / AppHeight;
    ScaleArr = {ScaleX, ScaleY};

    // iOS hides its status bar in landscape.
    const int statusBar = Device::profile() == Device::Profile::Ios ? 0 : visible.top();
    const int landscapeHeight = screen.width() - (statusBar > kHighStatusBar ? kShrunkStatusBar : statusBar);
    ScaleFullArr = {landscapeHeight / AppWidth, screen.height() / AppHeight};
}

Node *addLayer(Node &host) {
    const auto layer = host.add();
    layer->setTakesInput(false);
    return layer.get();
}

} // namespace

void qorin::buildLayers() {
    measureDevice();
    StageSp = addLayer(stage());
    StageSp->setTouchable(false);
    currentSheet = addLayer(*StageSp);
    incomingSheet = addLayer(*StageSp);
    finishStripChange();

    layers = addLayer(stage());
    layers->graphics().fillRect({0, 0, AppHeight, AppHeight}, StyleConfig::C0);
    for (auto *layer : {&ViewSp, &InputSp, &NavSp, &SwapSp, &PopSp})
        *layer = addLayer(*layers);
}

void qorin::setScale(qreal x, qreal y, qreal top) {
    layers->setScale(x, y);
    layers->setY(top);
    const qreal smaller = std::min(x, y);
    stage().setAspectCorrection({smaller / x, smaller / y});
}

QRgb qorin::bgColor() {
    return stripColor;
}

void qorin::ChangeBgColor(QRgb color, StripChange change) {
    if (color == stripColor)
        return;
    finishStripChange();
    stripColor = color;
    if (change == StripChange::AtOnce)
        return finishStripChange();

    const qreal width = stage().size().width();
    incomingSheet->graphics().clear().fillRect({0, 0, width, sheetArea().height()}, color);
    if (change != StripChange::Fade) {
        incomingSheet->setAlpha(1);
        incomingSheet->setX(change == StripChange::FromLeft ? -width : width);
    }
    Tween::to(incomingSheet, kStripChangeTime).x(0).alpha(1).then(incomingSheet, finishStripChange);
}

void qorin::setLockBg(QRgb color, qreal alpha) {
    dim(*currentSheet, color, alpha);
}

void qorin::setUnLockBg() {
    undim(*currentSheet);
}

void qorin::stageSpLock() {
    dim(*StageSp, 0x000000, 0.3);
}

void qorin::stageSpUnLock() {
    undim(*StageSp);
}
