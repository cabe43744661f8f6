// The bar at the top of a screen: its title, a back button, and texts or icons to tap on either side.
//
//     auto bar = add<TopBar>(title, TopBarOptions{.onBack = {this, &Screen::close}});
//     bar->addIcon("search", "/res/global/bt_search_n.png", {this, &Screen::openSearch});
//     bar->addText(filter, {this, &Screen::openFilter}, TopBar::Side::Left);
#pragma once

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/ScaleBtn.h"

#include <optional>

struct TopBarOptions {
    Callback<> onBack; // without one there is no back button
    QSizeF size{qorin::AppWidth, 150};
    QRgb color = StyleConfig::C6;
    qreal alpha = 1; // at 0 the bar floats over a picture, and touches beside its buttons pass through
    QRgb titleColor = StyleConfig::C2;
    QRgb actionColor = StyleConfig::C1;
    bool bold = false;
    // The C5 line under the title: 0 draws none. Without a top of its own it starts 2 above the bar's bottom.
    qreal lineWidth = 2;
    std::optional<qreal> lineTop;
    qreal edgeMargin = 32; // between either edge and the first item beside it, the back button aside
    // 0: the title takes the room that the items leave, and ends with "…" where it does not fit. Otherwise it is
    // centred in a box of this width, and the caller cuts a long title to its own rule.
    qreal titleWidth = 0;
    QString backPicture = "/res/global/bt_back_n.png";
};

class TopBar : public Node {
public:
    static constexpr qreal kHeight = 150;
    static constexpr QSizeF kLandscapeSize{qorin::AppHeight, 100};
    static constexpr auto CLOSE = "close";

    enum class Side { Left, Right };

    explicit TopBar(const QString &title, const TopBarOptions &options = {});

    // The dark bar above a web page. It is measured in screen pixels, and its button, "close", raises CLOSE.
    [[nodiscard]] static Ref<TopBar> forWebPage();

    [[nodiscard]] qreal width() const override { return _size.width() * scaleX(); }
    [[nodiscard]] qreal height() const override { return _size.height() * scaleY(); }

    // Where the line under the title lies; empty when the bar has none.
    [[nodiscard]] QRectF line() const { return _line; }
    // The title is centred in its box (see `TopBarOptions::titleWidth`).
    [[nodiscard]] BaseText &title() const { return *_title; }
    void setTitle(const QString &title) { _title->setText(title); }
    // It is named "back"; null when the bar has none.
    [[nodiscard]] const Ref<ScaleBtn> &backButton() const { return _back; }

    // How a text with a callback answers a press: as a rule it grows, within a touch area 25 units larger.
    enum class Press { Grows, Still };

    // Items line up from their edge inwards, in the order they are added. A text without a callback is only a label.
    Ref<BaseText> addText(const QString &text, const Callback<> &onTap, Side side = Side::Right,
                          Press press = Press::Grows);
    Ref<ScaleBtn> addIcon(const QString &name, const QString &picturePath, const Callback<> &onTap,
                          Side side = Side::Right);
    void addItem(const Ref<Node> &item, Side side = Side::Right);

    // Hides or shows an item or the back button; the others close up.
    void setShown(const Ref<Node> &item, bool shown);
    // Changes a text item and makes room for it.
    void setText(const Ref<BaseText> &item, const QString &text);

private:
    void layOut();
    // Places the items of one side and gives how far they reach from its edge.
    qreal lineUp(Side side);

    QSizeF _size;
    QRgb _actionColor;
    qreal _edgeMargin;
    qreal _titleWidth;
    QRectF _line;
    Ref<BaseText> _title;
    Ref<ScaleBtn> _back;
    std::vector<std::pair<Side, Ref<Node>>> _items;
};
