#include "core/shell/GuideWindow.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "widgets/GlobalBtn.h"

using qorin::AppHeight, qorin::AppWidth;

namespace {

constexpr int kPages = 4;
constexpr QSizeF kButtonSize{700, 115};
constexpr qreal kButtonBottom = AppHeight - 200;
constexpr qreal kDotRadius = 12;
constexpr qreal kDotPitch = 50;
constexpr qreal kDotsTop = AppHeight - 107;

QString guideText() {
    return ClientDataManager::getData(AppConfig::GUIDE_FILE).value_or("");
}

} // namespace

bool GuideWindow::isDue() {
    const auto text = guideText();
    const auto version = Comm::getAppVersion();
    return text.isEmpty() || (!text.split('\n').contains(version) && AppConfig::GUIDE_VER.contains(version));
}

// Items are kept as they stand, so that a first guide leaves an empty line before its version.
void GuideWindow::markShown() {
    ClientDataManager::saveData(AppConfig::GUIDE_FILE, (guideText().split('\n') << Comm::getAppVersion()).join('\n'));
}

QStringList GuideWindow::pictures() {
    QStringList paths;
    for (int page = 1; page <= kPages; ++page)
        paths << QString("/res/global/bg_appstart_%1.jpg").arg(page);
    return paths;
}

GuideWindow::GuideWindow() : _scroll(make<Scroll>()) {
    const auto content = make<Node>();
    const qreal lastPageX = (kPages - 1) * AppWidth - 1; // one unit short, or the pager adds an empty page
    for (qreal x = 0; const auto &path : pictures()) {
        content->addChild(BaseBitMap::getBitMap(path))->setX(std::min(x, lastPageX));
        x += AppWidth;
    }

    const GlobalBtn::Style style{
        .color = StyleConfig::C0, .pressedAlpha = 0.2, .fontSize = StyleConfig::F1, .corner = 115, .border = 4};
    // Counter-scaled as a whole, and placed by the size at which it is drawn.
    const auto start = Comm::scaleToSmallSize(content->add<GlobalBtn>(kButtonSize, "开始学习之旅", style));
    start->setPos(lastPageX + (AppWidth - start->width()) / 2, kButtonBottom - start->height());
    start->on(GlobalBtn::BTN_CLICK, this, [this] { dispatch(GUIDE_END); });

    _scroll->setSize(AppWidth, AppHeight);
    _scroll->setViewPort(content);
    _scroll->pageScrollingEnabled = true;
    _scroll->_canScrollToY = false;
    _scroll->_canSideMove = false;
    _scroll->on(Scroll::EFFECT_END, this, &GuideWindow::drawDots);
    addChild(_scroll);

    // Each dot keeps its round shape on its own; their left edges stay the same distance apart on every screen.
    _dots = addAt({0, kDotsTop});
    _dots->setName("dots");
    _dots->setTakesInput(false);
    for (int page = 0; page < kPages; ++page)
        Comm::scaleToSmallSize(_dots->addAt({page * kDotPitch, 0}));
    drawDots();
    _dots->centreX(AppWidth);
}

void GuideWindow::drawDots() {
    for (int page = 0; page < kPages; ++page) {
        const bool isCurrent = page == _scroll->page();
        auto &dot = _dots->childAt(page)->graphics();
        dot.clear();
        dot.fillCircle({kDotRadius, kDotRadius}, kDotRadius, isCurrent ? 0xFFFFFF : 0x000000, isCurrent ? 1 : 0.2);
    }
}
