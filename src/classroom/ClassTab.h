// What the classes tab and its guest twin have in common: the page, its title, and the tab bar beneath.
#pragma once

#include "core/shell/View.h"

class ClassTab : public View {
public:
    void init() override;
    void entered() override;

protected:
    using View::View;

    // A picture and a text over a button that leads on. The texts are keys of the text table.
    [[nodiscard]] static Ref<Node> invitation(const QString &textKey, const QString &buttonKey, Callback<> onButton);
};
