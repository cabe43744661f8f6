// A paragraph of a long rich text. Like a `ListBox` it is in its scroll's content only while it lies in the window, and
// it is laid out only when it first gets there.
#pragma once

#include "widgets/Scroll.h"

class ListText final : public Node {
public:
    ListText(qreal h, const Ref<Scroll> &parentNode, QString textStr = {});

    // The height that the HTML takes in a block.
    [[nodiscard]] static qreal measure(const QString &html);

    void destory();

private:
    void followScroll();

    qreal _height;
    std::weak_ptr<Scroll> _scroll;
};
