// Styled text broken into lines. Text fields keep only the text and its measures, and lay it out when they need to.
#pragma once

#include <QTextLayout>

#include <optional>
#include <vector>

enum class Align { Left, Center, Right };

struct TextFormat {
    int size = 40; // design units; a line is 1.25 times as high
    QRgb color = 0;
    Align align = Align::Left;
    bool bold = false;
    bool underline = false;
    qreal leading = 0; // extra space between lines
    qreal leftMargin = 0;
    qreal rightMargin = 0;

    bool operator==(const TextFormat &) const = default;
};

// A text whose ranges may differ from the field's format. Lines end with "\n".
struct StyledText {
    struct Paragraph {
        int start;
        Align align;
    };

    QString text;
    QList<QTextLayout::FormatRange> ranges;
    std::vector<Paragraph> paragraphs; // those that start a change of alignment, in order

    // Reads paragraphs, breaks, lists and fonts. It loads nothing and drops pictures.
    [[nodiscard]] static StyledText fromHtml(const QString &html, const TextFormat &format);
};

// The app's one typeface, "globalFont".
[[nodiscard]] QFont globalFont(int size, bool bold = false);

class TextLayout {
public:
    // Without a box width the text is aligned within its widest line.
    TextLayout(const StyledText &styled, const TextFormat &format, std::optional<qreal> boxWidth, bool wrap);

    [[nodiscard]] QSizeF size() const { return _size; }
    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] QRectF caretAt(int position) const;
    [[nodiscard]] int positionAt(QPointF point) const;
    void draw(QPainter &painter, QPointF origin) const;

private:
    QTextLayout _layout;
    std::vector<QRectF> _lineBoxes;
    QSizeF _size;
    QRgb _color;
};
