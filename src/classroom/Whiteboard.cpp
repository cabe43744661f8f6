#include "classroom/Whiteboard.h"

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

Whiteboard::Whiteboard() : _pageHolder(add()), _strokes(add<Sketch>(kSize)) {
    graphics().fillRect({{}, kSize}, StyleConfig::C0);
}

// The same factor on both axes in design units; on the screen the board takes the stage's stretch like the page under
// it.
void Whiteboard::fitLandscapeWidth() {
    const qreal scale = qorin::AppHeight / kSize.width();
    setScale(scale, scale);
}

void Whiteboard::setPage(Ref<Node> page) {
    _pageHolder->removeChildren();
    if (page)
        _pageHolder->addChild(std::move(page));
}
