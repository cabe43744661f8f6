// A pop-up menu: a rounded panel of button rows under a pointer at its top right. Its owner places it, listens to the
// rows and closes it.
#pragma once

#include "widgets/BaseBtn.h"

class PopChoseBox : public Node {
public:
    static constexpr qreal kWidth = 600;

    PopChoseBox();

    // Puts the row under the others, with a line between. The panel has room for two rows of 120.
    void addBtn(const Ref<BaseBtn> &button);

private:
    Ref<Node> _panel;
};
