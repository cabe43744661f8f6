// The label that every text on screen is made of: one line in a box of the given width, unless its options say more.
// It takes no touches, and is counter-scaled towards the side that it is aligned to.
#pragma once

#include "platform/display/TextField.h"

struct TextOptions {
    bool bold = false;
    bool underline = false;
    bool html = false;
    bool wrap = false;
    bool ellipsis = false; // ends with "…" where the text does not fit
    qreal height = 0;      // 0: that of the first text
    qreal leading = 0;
};

class BaseText : public TextField {
public:
    // As the width: the box always fits the text, growing away from the side that it is aligned to.
    static constexpr qreal kFit = 0;

    BaseText(const QString &text, qreal width, int size, QRgb color = 0, Align align = Align::Left,
             const TextOptions &options = {});

    // Makes the box as high as the present text.
    void fitHeight();
    // Shows no more than the first `count` of the lines that the text takes now.
    void keepLines(int count);
    // The same, and where that leaves something out, "..." takes the place of the last `dropped` characters kept.
    void keepLines(int count, int dropped);

    // The width for a left-aligned label cut to one line that is to span `width` on screen. Keeping its shape, such a
    // label is drawn narrower on a screen that stretches the design more across than down, such as a 3:4 tablet; a
    // wrapping label needs none of this, since it lays its lines out to fill its box.
    [[nodiscard]] static qreal spanning(qreal width);

private:
    [[nodiscard]] QString firstLines(int count) const;

    // A wrapping label measured as the only one to keep its aspect lays out wider than one inside a node that keeps
    // its own: a fitted height follows when the label finds itself in such a node.
    void refitHeight();

    std::optional<qreal> _fittedStretch;
};

// The text itself when it fits one line of this width. Otherwise its first wrapped line, with `ending` in place of the
// last `dropped` characters.
[[nodiscard]] QString firstLineOf(const QString &text, const TextFormat &format, qreal width, int dropped,
                                  const QString &ending = "...");
