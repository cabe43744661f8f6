/*
 * Shows one block of HTML that enters and leaves the scroll's content as the window passes over
 * it. The caller supplies the height, which `measure` can work out beforehand, so the block can be
 * placed without its text being built.
 */
#include "widgets/ListText.h"

#include "core/base/qorin.h"
#include "platform/display/TextField.h"
#include "widgets/ListBox.h"

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kLeading = 30;

Ref<TextField> makeField(const QString &html, qreal height) {
    const TextFormat format{.size = StyleConfig::F4, .color = StyleConfig::C2, .leading = kLeading};
    auto field = make<TextField>(format, QSizeF(qorin::AppWidth - 2 * kMargin, height));
    field->setX(kMargin);
    field->setWordWrap(true);
    field->setHtml(html);
    return field;
}

} // namespace

ListText::ListText(qreal h, const Ref<Scroll> &parentNode, QString textStr) : _height(h), _scroll(parentNode) {
    graphics().hitRect({0, 0, qorin::AppWidth, h});
    setTouchable(false);
    whenOnStage([this, html = std::move(textStr)] { addChild(makeField(html, _height)); });
    parentNode->on(Scroll::EFFECT_SCROLL, this, &ListText::followScroll);
}

qreal ListText::measure(const QString &html) {
    // A field of height 0 will do, since the text's height is asked for, not the field's. Sharing
    // `makeField` gives the measurement the same width, format and wrapping as the shown text.
    return makeField(html, 0)->textHeight();
}

void ListText::destory() {
    cancelCallbacks();
    removeChildren();
    removeFromParent();
}

void ListText::followScroll() {
    if (const auto scroll = _scroll.lock())
        mountWhileInWindow(*this, _height, *scroll, scroll->height());
}
