/*
 * Lays out text, measures it and draws it through a RasterCache. Changes that can move lines go
 * through textChanged, which drops measures and pixels and refits a box that sizes itself; changes
 * of look alone go through refresh, which drops the pixels. Measures are taken again when next
 * asked for. Widths inside a layout are in unstretched units and become box units when multiplied
 * by glyphStretch.
 */
#include "platform/display/TextField.h"

#include "platform/display/Stage.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <ranges>

TextField::TextField(const TextFormat &format, QSizeF box) : _format(format), _box(box) {
    setTakesInput(false);
}

void TextField::setText(const QString &text) {
    const auto plain = QString(text).replace("\r\n", "\n").replace('\r', '\n');
    // The same text with coloured ranges still goes on, since setting it must drop them.
    if (plain == _styled.text && _styled.ranges.empty())
        return;
    _styled = {plain};
    textChanged();
}

void TextField::setHtml(const QString &html) {
    _styled = StyledText::fromHtml(html, _format);
    textChanged();
}

void TextField::setColor(QRgb color) {
    if (std::exchange(_format.color, color) != color)
        refresh();
}

void TextField::setColor(QRgb color, int begin, int end) {
    QTextCharFormat style;
    style.setForeground(QColor(color));
    // A range holds a start and a length: 3 to 7 is stored as 3 and 4.
    _styled.ranges.append({begin, end - begin, style});
    refresh();
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap)
        textChanged();
}

void TextField::setEllipsis(bool ellipsis) {
    _ellipsis = ellipsis;
    refresh();
}

void TextField::setAutoSize(std::optional<Align> anchor) {
    _autoSize = anchor;
    textChanged();
}

void TextField::setBoxSize(QSizeF size) {
    if (size == _box)
        return;
    const Change change(*this);
    // Compared before the old width is overwritten.
    const bool rewraps = _wrap && size.width() != _box.width();
    _box = size.expandedTo({0, 0});
    _cache.clear();
    if (rewraps)
        textChanged();
}

StyledText TextField::shownText() const {
    const qreal width = _box.width() / glyphStretch();
    // The width has one unit to spare for rounding. A single line passes whatever the box's
    // height: at size 20, a height of 24 is below 40 and passes, while two lines of 48 need a box
    // that high.
    const auto fits = [this, width](QSizeF size) {
        const bool isOneLine = size.height() < 2 * _format.size;
        return size.width() <= width - _format.leftMargin - _format.rightMargin + 1
               && (isOneLine || size.height() <= _box.height());
    };
    if (!_ellipsis || fits(measures().size))
        return _styled;

    // Steps back to a whole character as the reader sees it, so that no accent or joined emoji is
    // split.
    const auto cutAt = [this](int length) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
        characters.setPosition(length);
        const auto end = characters.isAtBoundary() ? length : characters.toPreviousBoundary();
        return StyledText{text().left(end) + "…", _styled.ranges};
    };
    const auto lengths = std::views::iota(1, int(text().size()) + 1);
    // Searches by halving, since each try costs a layout. If 5 characters fit and 6 do not, it
    // stops at 6, whose distance from the first length, 1, is 5. If not even 1 fits, only the
    // ellipsis remains.
    const auto tooLong = std::ranges::partition_point(lengths, [&](int n) { return fits(layOut(cutAt(n)).size()); });
    return cutAt(int(tooLong - lengths.begin()));
}

// Box 200 at stretch 0.8 is laid out 250 wide. With margins of 5 and centred text of 100, the
// slack is 140 and the text starts at 75; in the box that is 60 to 140, again centred.
QRectF TextField::textArea() const {
    const qreal stretch = glyphStretch();
    const qreal width = _box.width() / stretch;
    const qreal slack = std::max(0.0, width - _format.leftMargin - _format.rightMargin - measures().size.width());
    const qreal shift = _format.align == Align::Left ? 0 : _format.align == Align::Center ? slack / 2 : slack;
    const QRectF laidOut({_format.leftMargin + shift, kTopPadding}, measures().size);
    return QRectF(laidOut.x() * stretch, laidOut.y(), laidOut.width() * stretch, laidOut.height()) & QRectF({}, _box);
}

void TextField::paintContent(QPainter &painter) {
    // The stage's correction can change without a call to this field and without changing the size
    // in pixels, so RasterCache would not notice.
    if (const qreal stretch = glyphStretch(); std::exchange(_cachedStretch, stretch) != stretch)
        _cache.clear();
    _cache.paint(painter, QRectF({}, _box), [this](QPainter &target) { drawText(target); });
}

void TextField::drawText(QPainter &painter) {
    painter.scale(glyphStretch(), 1);
    layOut(shownText()).draw(painter, {0, kTopPadding});
}

void TextField::refresh() {
    const Change change(*this);
    _cache.clear();
}

TextLayout TextField::layOut(const StyledText &styled) const {
    return {styled, _format, _box.width() / glyphStretch(), _wrap};
}

qreal TextField::glyphStretch() const {
    return _wrap && correctsAsDrawn() ? Stage::instance().aspectCorrection().width() : 1;
}

// A wrapping text already corrects its width through glyphStretch; passing the factor on would
// apply it twice.
QSizeF TextField::aspectFactors() const {
    const auto factors = Node::aspectFactors();
    return _wrap ? QSizeF(1, factors.height()) : factors;
}

const TextField::Measures &TextField::measures() const {
    const qreal stretch = glyphStretch();
    if (!_measures || _measures->stretch != stretch) {
        const auto layout = layOut(_styled);
        _measures = {layout.size(), layout.lines(), stretch};
    }
    return *_measures;
}

void TextField::textChanged() {
    const Change change(*this);
    _measures.reset();
    _cache.clear();
    if (!_autoSize)
        return;
    const qreal width = _wrap ? _box.width() : textWidth() + _format.leftMargin + _format.rightMargin;
    // In the parent's units. A box shrinking from 100 to 60 at scale 2 gives 80: a right-aligned
    // box moves by 80, so its right edge stays at x + 200.
    const qreal shrunk = (_box.width() - width) * scaleX();
    setX(x() + (_autoSize == Align::Left ? 0 : _autoSize == Align::Center ? shrunk / 2 : shrunk));
    _box = {width, textHeight() + 2 * kTopPadding};
}
