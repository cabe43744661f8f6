// A row of the security menu: a title over a description, and at the right a state and an arrow.
#pragma once

#include "widgets/BaseText.h"

struct SecurityListOptions {
    QString value; // a row that is built without one never shows one
    bool topLine = false;
    Callback<> onTap; // gives the row its arrow and its press colour
};

class SecurityList final : public Node {
public:
    static constexpr qreal kHeight = 200;

    SecurityList(const QString &title, const QString &description, const SecurityListOptions &options = {});

    void reSetVal(const QString &value);

private:
    void respondToTaps(const Callback<> &onTap);
    void draw(bool pressed);

    Ref<BaseText> _valTxt;
    bool _topLine;
};
