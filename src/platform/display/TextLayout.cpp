/*
 * Turns styled text, often read from HTML, into positioned lines that can be measured, searched
 * and painted. `fromHtml` flattens the document into one string, with format ranges and alignment
 * changes keyed by offsets into it. The `TextLayout` constructor breaks that string in a first
 * pass that stacks one box per line, then aligns the lines in a second. Later queries pair boxes
 * with lines of the `QTextLayout` by index, so the two must stay in step.
 */
#include "platform/display/TextLayout.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// In units of the font size. The typeface's own line is far taller than its glyphs; this one centres the ideographs.
constexpr qreal kLineHeight = 1.25;
constexpr qreal kBaseline = 1.0;
constexpr qreal kUnbounded = 1e6;

class SealedDocument final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

QTextCharFormat keptStyle(const QTextCharFormat &source, int baseSize) {
    QTextCharFormat style;
    for (const int property : {QTextFormat::ForegroundBrush, QTextFormat::FontWeight, QTextFormat::FontItalic,
                               QTextFormat::TextUnderlineStyle, QTextFormat::FontPixelSize}) {
        if (source.hasProperty(property))
            style.setProperty(property, source.property(property));
    }
    // Used when no pixel size is given: at base 40, a step of 3 gives 52 and -1 gives 36.
    const int steps = source.intProperty(QTextFormat::FontSizeAdjustment); // headings, <big>, <small>
    const int size = style.hasProperty(QTextFormat::FontPixelSize)
                         ? style.intProperty(QTextFormat::FontPixelSize)
                         : baseSize + baseSize * std::clamp(steps, -1, 3) / 10;
    // Set in every case, since `largestSize` reads it from the ranges. The `+ 8` keeps the upper
    // bound from falling below 8 for a tiny base, as `std::clamp` requires.
    style.setProperty(QTextFormat::FontPixelSize, std::clamp(size, 8, 4 * baseSize + 8));
    return style;
}

int largestSize(const StyledText &styled, const QTextLine &line, int baseSize) {
    int largest = baseSize;
    for (const auto &range : styled.ranges) {
        if (range.start < line.textStart() + line.textLength() && range.start + range.length > line.textStart())
            largest = std::max(largest, range.format.intProperty(QTextFormat::FontPixelSize));
    }
    return largest;
}

qreal shareOfSlack(const StyledText &styled, const QTextLine &line, Align align) {
    for (const auto &paragraph : styled.paragraphs) {
        // Paragraphs are in order, so the last one starting at or before the line wins; wrapped
        // lines thus keep their paragraph's alignment.
        if (paragraph.start <= line.textStart())
            align = paragraph.align;
    }
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

QFont globalFont(int size, bool bold) {
    static const QString family = [] {
        QFont::insertSubstitutions("globalFont", {"Noto Sans CJK SC", "Noto Color Emoji"});
        return QFont::substitute("globalFont");
    }();
    QFont font(family);
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting); // so that measures hold at every scale
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

StyledText StyledText::fromHtml(const QString &html, const TextFormat &format) {
    SealedDocument document;
    document.setHtml(html);
    StyledText styled;
    for (auto block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            styled.text += '\n';
        const auto alignment = block.blockFormat().alignment();
        const auto align = alignment & Qt::AlignHCenter ? Align::Center
                           : alignment & Qt::AlignRight ? Align::Right
                                                        : format.align;
        // Only changes are recorded: with a left format, paragraphs "ab", "cd" and "ef" set left,
        // centre and centre yield the single entry {3, Center}.
        if (align != (styled.paragraphs.empty() ? format.align : styled.paragraphs.back().align))
            styled.paragraphs.push_back({int(styled.text.size()), align});
        if (block.textList())
            styled.text += "• ";
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const auto fragment = part.fragment();
            const auto text =
                fragment.text().remove(QChar::ObjectReplacementCharacter).replace(QChar::LineSeparator, '\n');
            styled.ranges.append(
                {int(styled.text.size()), int(text.size()), keptStyle(fragment.charFormat(), format.size)});
            styled.text += text;
        }
    }
    return styled;
}

TextLayout::TextLayout(const StyledText &styled, const TextFormat &format, std::optional<qreal> boxWidth, bool wrap)
    : _color(format.color) {
    auto font = globalFont(format.size, format.bold);
    font.setUnderline(format.underline);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    _layout.setFont(font);
    _layout.setTextOption(option);
    // Swapping one character for one keeps the offsets of ranges and paragraphs valid.
    _layout.setText(QString(styled.text).replace('\n', QChar::LineSeparator));
    _layout.setFormats(styled.ranges);
    _layout.setCacheEnabled(true);

    const qreal margins = format.leftMargin + format.rightMargin;
    qreal widest = 0;
    qreal top = 0;
    _layout.beginLayout();
    for (auto line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(wrap && boxWidth ? *boxWidth - margins : kUnbounded);
        const qreal height = std::ceil(largestSize(styled, line, format.size) * kLineHeight);
        _lineBoxes.emplace_back(format.leftMargin, top, line.naturalTextWidth(), height);
        widest = std::max(widest, line.naturalTextWidth());
        top += height + format.leading;
    }
    _layout.endLayout();
    // `top` has one leading too many: three lines of 50 with a leading of 10 end at 180, and the
    // height is 170. The margins are not part of the width.
    _size = {std::ceil(widest), top - format.leading};

    // Needs the finished first pass, as `widest` is the room when no box width is given.
    const qreal room = boxWidth ? *boxWidth - margins : widest;
    for (int i = 0; auto &box : _lineBoxes) {
        auto line = _layout.lineAt(i++);
        box.translate(std::max(0.0, room - box.width()) * shareOfSlack(styled, line, format.align), 0);
        // Qt places a line by its top, so the ascent is taken off: in a box 50 high at top 0, an
        // ascent of 46 gives y = 40 - 46 = -6.
        line.setPosition({box.left(), box.top() + box.height() * kBaseline / kLineHeight - line.ascent()});
    }
}

QStringList TextLayout::lines() const {
    QStringList lines;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const auto line = _layout.lineAt(i);
        lines << _layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    return lines;
}

QRectF TextLayout::caretAt(int position) const {
    const auto line = _layout.lineForTextPosition(std::clamp(position, 0, int(_layout.text().size())));
    const auto &box = _lineBoxes.at(size_t(line.lineNumber()));
    return {line.cursorToX(position), box.top(), 0, box.height()};
}

int TextLayout::positionAt(QPointF point) const {
    // The space between two lines belongs to the lower one. A point under the last box finds none,
    // and the `min` below gives it the last line.
    const auto below = std::ranges::find_if(_lineBoxes, [&](const QRectF &box) { return box.bottom() > point.y(); });
    return _layout.lineAt(std::min(int(below - _lineBoxes.begin()), _layout.lineCount() - 1)).xToCursor(point.x());
}

void TextLayout::draw(QPainter &painter, QPointF origin) const {
    // `QColor` ignores the alpha of a `QRgb`, so 0 paints opaque black.
    painter.setPen(QColor(_color));
    _layout.draw(&painter, origin, {}, painter.hasClipping() ? painter.clipBoundingRect() : QRectF());
}
