// A node that shows text in a box. The box and the text have separate sizes: what does not fit is cut off, unless the
// box sizes itself. It takes no touches unless told to.
#pragma once

#include "platform/display/Node.h"
#include "platform/display/RasterCache.h"
#include "platform/display/TextLayout.h"

class TextField : public Node {
public:
    explicit TextField(const TextFormat &format = {}, QSizeF box = {100, 100});

    [[nodiscard]] const QString &text() const { return _styled.text; }
    // Both keep the format and the box, and drop coloured ranges.
    virtual void setText(const QString &text);
    void setHtml(const QString &html);

    [[nodiscard]] const TextFormat &format() const { return _format; }
    void setColor(QRgb color);
    // Colours the characters from `begin` up to, not including, `end`.
    void setColor(QRgb color, int begin, int end);
    void setWordWrap(bool wrap);
    // Ends a plain text that does not fit its box with "…".
    void setEllipsis(bool ellipsis);
    // From now on the box fits the text (only in height when it wraps); the given edge, or the centre, stays in place.
    void setAutoSize(std::optional<Align> anchor);

    // The box without the node's scale. `width` and `height` include the scale.
    [[nodiscard]] QSizeF boxSize() const { return _box; }
    void setBoxSize(QSizeF size);
    void setWidth(qreal width) override { setBoxSize({width, _box.height()}); }
    void setHeight(qreal height) override { setBoxSize({_box.width(), height}); }

    // Measures of the whole text, without the node's scale. A box 2 units higher shows all of it.
    [[nodiscard]] qreal textWidth() const { return measures().size.width() * measures().stretch; }
    [[nodiscard]] qreal textHeight() const { return measures().size.height(); }
    [[nodiscard]] int lineCount() const { return int(measures().lines.size()); }
    [[nodiscard]] QString lineText(int line) const { return measures().lines.value(line); }

    // What a reader sees, and where in the box that lies.
    [[nodiscard]] virtual StyledText shownText() const;
    [[nodiscard]] QRectF textArea() const;

protected:
    static constexpr qreal kTopPadding = 1;

    [[nodiscard]] std::optional<QRectF> contentBounds() const override { return QRectF({}, _box); }
    void paintContent(QPainter &painter) override;
    // Draws into the cache; `refresh` asks for it again.
    virtual void drawText(QPainter &painter);
    void refresh();
    [[nodiscard]] TextLayout layOut(const StyledText &styled) const;
    // Where the stage is stretched more across than down, a wrapping text that keeps its own aspect lays its lines
    // out this much wider and draws them this much narrower itself, so that they still fill its box: the factor, at
    // most 1, or 1 for every other text.
    [[nodiscard]] qreal glyphStretch() const;
    [[nodiscard]] QSizeF aspectFactors() const override;

private:
    struct Measures {
        QSizeF size; // as laid out, before the stretch
        QStringList lines;
        qreal stretch = 1;
    };

    [[nodiscard]] const Measures &measures() const;
    void textChanged();

    StyledText _styled;
    TextFormat _format;
    QSizeF _box;
    std::optional<Align> _autoSize;
    bool _wrap = false;
    bool _ellipsis = false;
    mutable std::optional<Measures> _measures;
    RasterCache _cache;
    qreal _cachedStretch = 1;
};
