// The label that every text on screen is made of: one line in a box of the given width, unless its options say more.
// It takes no touches. When it first reaches the stage it counter-scales itself about its origin, and a centred one
// moves right so that it stays centred over its box; wrapped lines still break at the box's width.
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

    // On: the label counter-scales itself when it is first shown, unless something around it keeps the aspect
    // already. Owners that scale or place it themselves turn this off before they show it.
    bool _needAutoScaleToSmallSize = true;

private:
    [[nodiscard]] QString firstLines(int count) const;

    void scaleOnFirstShowing();
};

// The text itself when it fits one line of this width. Otherwise its first wrapped line, with `ending` in place of the
// last `dropped` characters.
[[nodiscard]] QString firstLineOf(const QString &text, const TextFormat &format, qreal width, int dropped,
                                  const QString &ending = "...");
