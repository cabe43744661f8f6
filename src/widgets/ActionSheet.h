// A column of choices that slides up from the bottom of a dimmed screen, with a cancel button under it. It is a child
// of its screen, so it goes when the screen does. Only a button closes it: a tap on the dim does nothing.
//
//     ActionSheet::open(*this, {.rows = {{.text = change, .onTap = {this, &Screen::changePhoto}}}});
#pragma once

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/display/Node.h"

// Where a sheet's buttons stand. What lies between them is the dim.
struct SheetLayout {
    qreal rowGap = 2;                   // between the heading and the rows, and between two rows
    qreal cancelGap = 10;               // above the cancel button
    qreal bottomMargin = 0;             // under the cancel button
    qreal slide = qorin::AppHeight / 2; // how far below its place the panel starts, and goes back to
    qreal corner = 0;                   // of every button
};

class ActionSheet : public Node {
public:
    struct Row {
        QString text;
        Callback<> onTap; // the sheet stays open
        QRgb color = StyleConfig::C1;
    };
    using Layout = SheetLayout;
    // The call sheet of the account screens: its rows touch, and the cancel button stands at the bottom.
    static constexpr Layout kCallLayout{.rowGap = 0};

    struct Content {
        QString heading; // a line above the rows that is no button
        std::vector<Row> rows;
        QString cancelText; // "取消" when empty
        Layout layout;
    };

    explicit ActionSheet(const Content &content);

    // A screen shows one sheet at a time: while it has one, these do nothing.
    static void open(Node &screen, const Content &content);
    // Offers to dial the number, which may be shown in a form of its own.
    static void openCall(Node &screen, const QString &number, const QString &shownNumber = {},
                         const Layout &layout = kCallLayout);

    // Both take away the screen's sheet, if it has one: by sliding it down, or at once.
    static void dismiss(Node &screen);
    static void remove(Node &screen);

private:
    void addButton(const Row &row, qreal y, qreal corner);
    void slideAway();

    Ref<Node> _panel;
    qreal _slide;
};
