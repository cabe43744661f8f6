// The base of list rows: background, separator, press highlight and the verdict whether a press was a tap. A row that
// is given a scroll puts itself into the scroll's content while it lies in the window, so its screen must hold it and
// dispatch `EFFECT_SCROLL` after building the rows.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/Scroll.h"

enum class Separator {
    Top,
    None,
    Bottom,
    TopOverlapping, // like `Top`, and the highlight also covers the line of the row below
};

struct ListBoxOptions {
    Separator type = Separator::Top;
    bool needBg = true;     // off: transparent, with no separator, highlight or verdict
    bool canChange = false; // the scroll's height may change while the row lives
    qreal downColorAlpha = 1;
    QRgb baseColor = StyleConfig::C0;
};

// A press that travels this far is no tap.
struct TapLimits {
    qreal sidewaysPixels = 50;
    qreal scrollUnits = 100;
    // The finger's way up or down counts as scrolling, for a list that may stand still under a moving finger.
    bool countsFinger = false;
    // Both are measured from where the press began, rather than from where it ends.
    bool fromPress = false;
    // The highlight stays until the release, also after the press has stopped being a tap or the finger has left.
    bool highlightUntilRelease = false;
};

class ListBox : public Node {
public:
    static constexpr auto LIST_CLICK = "list_click";

    ListBox(qreal w, qreal h, const Ref<Scroll> &parentNode = nullptr, const ListBoxOptions &options = {});

    // Rows with a "new" look drop it.
    virtual void setRead() {}
    // Stops following the scroll and the finger, and leaves the list.
    virtual void destory();

    [[nodiscard]] bool clickEnable() const { return _clickEnable; }
    void setClickEnable(bool enable) { _clickEnable = enable; }
    void setDownColor(QRgb color) { _downColor = color; }
    void setTapLimits(const TapLimits &limits) { _tapLimits = limits; }
    void setSeparator(Separator type);
    // Changes `_mh` and draws the row again.
    void setRowHeight(qreal height);
    // The running press, if any, is no tap.
    void cancelPress();
    // The same, for a list that has moved: the highlight stays until the release where the limits say so.
    void endTap();
    // The running press is no tap; its highlight stays until the release, or until the finger leaves the row where the
    // limits allow that.
    void dropTap() { _canClick = false; }

    Value _data;
    qreal _mw;
    qreal _mh;
    bool _canClick = false; // whether the last press was a tap

protected:
    [[nodiscard]] Ref<Scroll> parentNodeScroll() const { return _parentNodeScroll.lock(); }
    // Called at the release of a tap; dispatches `LIST_CLICK`.
    virtual void tapped();

private:
    // The smallest and the largest value seen during a press.
    struct Range {
        qreal min;
        qreal max;

        void widen(qreal value);
        [[nodiscard]] bool isWithin(qreal distance, qreal of) const;
    };

    void followScroll();
    void draw(bool pressed);
    void press();
    void move(const PointerEvent &event);
    void release(const PointerEvent &event);
    void stopWatching();
    [[nodiscard]] qreal scrollPosition() const;

    std::weak_ptr<Scroll> _parentNodeScroll;
    ListBoxOptions _options;
    TapLimits _tapLimits;
    qreal _windowHeight;
    QRgb _downColor = StyleConfig::C7;
    bool _clickEnable;
    Range _scrollPos{};
    std::optional<Range> _sideways; // the pointer x of the moves, from the first move on
    QPointF _pressAt;               // the pointer x and the scroll position at the press
};

// Puts an item of a list into the scroll's content when it touches the window and takes it out otherwise. Gives whether
// it is in.
bool mountWhileInWindow(Node &item, qreal itemHeight, Scroll &scroll, qreal windowHeight);
