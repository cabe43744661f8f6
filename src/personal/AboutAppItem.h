// A row of the about screen: a title on the left and, on the right, a value, a forward arrow or both. Its owner
// listens for `ListBox::LIST_CLICK`.
#pragma once

#include "widgets/ListBox.h"

class BitMapBtn;

struct AboutAppContent {
    QString title;
    std::optional<QString> value;
};

class AboutAppItem final : public ListBox {
public:
    AboutAppItem(qreal w, qreal h, const Ref<Scroll> &parentNode, Separator type, const AboutAppContent &content,
                 bool showArrow = true);

    // Null in a row without one.
    [[nodiscard]] const Ref<BitMapBtn> &arrow() const { return _arrow; }

private:
    Ref<BitMapBtn> _arrow;
};
