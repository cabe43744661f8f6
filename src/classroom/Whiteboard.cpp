#include "classroom/Whiteboard.h"

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

Whiteboard::Whiteboard() : _pageHolder(add()), _strokes(add<Sketch>(kSize)) {
    graphics().fillRect({{}, kSize}, StyleConfig::C0);
}

// The board scrolls, so its height can make up for the screen's uneven stretch, and a circle stays a circle.
void Whiteboard::fitLandscapeWidth() {
    const qreal scale = qorin::AppHeight / kSize.width();
    const auto [vertical, horizontal] = qorin::ScaleFullArr;
    setScale(scale, scale * horizontal / vertical);
}

void Whiteboard::setPage(Ref<Node> page) {
    _pageHolder->removeChildren();
    if (page)
        _pageHolder->addChild(std::move(page));
}
