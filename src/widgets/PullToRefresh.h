// Pull-to-refresh for a vertical scroll. The node itself shows the indicator and belongs right behind the scroll, at
// the same position. The scroll's content holds one `body`, which moves down to make room for the refreshing strip.
#pragma once

#include "widgets/ListRefLoadingArea.h"
#include "widgets/RefIcon.h"
#include "widgets/Scroll.h"

struct RefreshOptions {
    qreal threshold = RefIcon::kSize.height();     // the pull from which letting go refreshes
    qreal stripRoom = ListRefLoadingArea::kHeight; // how far the body moves down; the strip stands in its middle
    qreal iconLift = 0;                            // how far the indicator's bottom stands above the content's top
    bool locksInput = true;                        // off: a press takes the strip away while the request runs
    // A scroll with long flings refreshes once it has glided back to its top, unless this is on.
    bool startsAtRelease = false;
    bool topsAtPress = false; // a press while the content springs back puts it at its top at once
};

class PullToRefresh final : public Node {
public:
    // Send the request now, and answer with `finish` or `fail`.
    static constexpr auto REFRESH = "refresh";

    PullToRefresh(Ref<Scroll> scroll, Ref<Node> body, const RefreshOptions &options = {});

    // Takes the strip away; `pressed` when a press on the list does so.
    void finish(bool pressed = false);
    // Shows the error in the strip, until the next press.
    void fail();
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    [[nodiscard]] qreal pull() const { return _enabled && !_strip ? -_scroll->verticalScrollPosition() : 0; }
    void onPress();
    void onScroll();
    void onRelease();
    void onRest();
    void begin();
    void moveBody(qreal y);

    Ref<Scroll> _scroll;
    Ref<Node> _body;
    RefreshOptions _options;
    Ref<RefIcon> _icon;
    Ref<ListRefLoadingArea> _strip;
    bool _enabled = true;
    bool _armed = false;       // as far as the pull stood at the last scroll event
    bool _letGo = false;       // a pull too long has sprung back: nothing arms until the next press
    bool _beginAtRest = false; // an armed release of a long list, which is gliding back to its top
};
