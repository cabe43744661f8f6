#include "classroom/Whiteboard.h"

#include "core/base/StyleConfig.h"

Whiteboard::Whiteboard() : _pageHolder(add()), _strokes(add<Sketch>(kSize)) {
    graphics().fillRect({{}, kSize}, StyleConfig::C0);
}

void Whiteboard::setPage(Ref<Node> page) {
    _pageHolder->removeChildren();
    if (page)
        _pageHolder->addChild(std::move(page));
}
