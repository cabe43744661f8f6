// What the me tab and its guest twin share: the header picture, and the rows that need no account.
#pragma once

#include "core/shell/View.h"

class InfoItem;

class MeTab : public View {
public:
    void init() override;

protected:
    static constexpr qreal kHeaderHeight = 400;
    static constexpr qreal kRowStep = 150;
    static constexpr qreal kRowHeight = 148; // the white ground shows in the gap between rows

    using View::View;

    // The ground is white down to the tab bar; these parts of it are grey.
    void greyBand(qreal top, qreal height);
    void greyBelow(qreal top);

    Ref<InfoItem> addRow(qreal y, const char *labelKey, const QString &iconPath, const Callback<> &onTap);
    // About, feedback and the questionnaire, one under the other. Returns the bottom of the last.
    qreal addPublicRows(qreal top);
};
