/*
 * Decodes the map picture first and reports `complate` only when it is there, because `entered`
 * lays out the screen by the size of `_map`. The picture then fades in inside a scroll area, and
 * taps start to count once the fade is over.
 */
#include "personal/CompanyMapView.h"

#include "core/base/CommDisplay.h"
#include "core/shell/ViewManager.h"
#include "platform/device/Resources.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Picture.h"
#include "platform/display/Tween.h"
#include "platform/media/Images.h"
#include "widgets/Scroll.h"

namespace {

constexpr auto kMap = "/res/global/map/ic_map.png";
constexpr auto kFadeTime = 300ms;
constexpr qreal kTapSlopPixels = 20;

} // namespace

void CompanyMapView::init() {
    View::init();
    drawBackground(0);
    const auto show = [this](const QImage &map) {
        _map = map;
        complate();
    };
    Images::decodeLater(Resources::read(kMap).value_or(QByteArray()), {this, show});
}

void CompanyMapView::entered() {
    const auto screen = Comm::designArea();
    const auto content = make<Node>();
    content->graphics().hitRect(screen);
    // Centres a map lower than the screen and starts a higher one at the top: on a screen 1920
    // high, a map of 1500 sits at 210 and one of 2400 at 0.
    const auto map = content->addAt<Picture>({0, std::max(0.0, (screen.height() - _map.height()) / 2)}, _map);
    map->setAlpha(0);

    const auto scroll = make<Scroll>();
    scroll->setSize(screen.width(), screen.height());
    scroll->setViewPort(content);
    addChild(scroll);
    Tween::to(map, kFadeTime).alpha(1).then(this, &CompanyMapView::closeOnTap);
}

void CompanyMapView::closeOnTap() {
    on(PointerEvent::Press, this, [this](const PointerEvent &press) { _pressPoint = press.position; });
    on(PointerEvent::Click, this, [this](const PointerEvent &click) {
        // Tells a tap from a scroll by the distance across plus down: 12 and 7 make 19 and close
        // the map, 12 and 8 make 20 and do not.
        if ((click.position - _pressPoint).manhattanLength() < kTapSlopPixels)
            ViewManager::removeView(this, ViewManager::Exit::AtOnce);
    });
}
