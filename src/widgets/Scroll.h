// The app's one scrolling container: a window onto a content node that can be dragged, pulled past its edges, flung or
// turned page by page. It knows nothing of rows and reports through three events on itself. Items go into the content,
// whose own drawing should carry the full extent. A scroll that has left the stage is finished.
#pragma once

#include "platform/display/Tween.h"

class Scroll final : public Node {
public:
    static constexpr auto EFFECT_START = "EFFECT_START";   // a press, or a page is about to turn
    static constexpr auto EFFECT_SCROLL = "EFFECT_SCROLL"; // the content has moved
    static constexpr auto EFFECT_END = "EFFECT_END";       // it has come to rest

    // A drag hears the finger on the stage before any other listener, except one of a still higher priority.
    static constexpr int kDragPriority = 1'000'000;

    // The axes on which the content is larger than the window; `Auto` is both.
    enum class State { Auto, Horizontal, Vertical };

    Scroll();

    // The size of the window, whatever the content's.
    [[nodiscard]] qreal width() const override { return _window.width(); }
    [[nodiscard]] qreal height() const override { return _window.height(); }
    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    [[nodiscard]] const Ref<Node> &viewPort() const { return _viewPort; }
    // The content is set once.
    void setViewPort(Ref<Node> content);
    // Refused: items go into the content.
    void insertChild(int index, Ref<Node> child) override;
    // The window's touch area, null off the stage. A simulated press on it hands a moving finger over to the scroll.
    [[nodiscard]] const Ref<Node> &clipMask() const { return _clipMask; }

    // Measures again after the content's drawing or the window has changed. Adding and removing items does so itself.
    void update();

    // 0 at the start, negative while pulled past it. Setting neither animates, clamps nor reports.
    [[nodiscard]] qreal verticalScrollPosition() const { return _viewPort ? -_viewPort->y() : 0; }
    [[nodiscard]] qreal horizontalScrollPosition() const { return _viewPort ? -_viewPort->x() : 0; }
    void setVerticalScrollPosition(qreal position);
    void setHorizontalScrollPosition(qreal position);

    // Animates the content's y, which is negative at the bottom. One that is already on its way there carries on.
    void resetTween(qreal y = 0);
    // Stops any animation where it stands, silently.
    void killTweens();
    // Lets go of the finger and stops: the rest of this press moves nothing, and the items take input again.
    void cancelGesture();
    // The base duration of glides and snaps.
    void setDelayTime(Duration time);

    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] int page() const { return _page; }
    // Only stores the number.
    void setPage(int page) { _page = page; }
    // The highest page index. Draw a pager's content one unit short, or it gets an empty last page.
    [[nodiscard]] int totalPage() const { return _totalPage; }

    bool pageScrollingEnabled = false;
    bool _canScrollToX = true;
    bool _canScrollToY = true;
    bool _canSideMove = true;         // off: no rubber band on x
    bool _needTop = false;            // the next release neither glides nor snaps
    bool _fastRun = false;            // long flings, for long vertical lists
    bool _canScrollToOutArea = false; // a pager may turn back from page 0
    bool _down = false;               // from a press until its release

private:
    struct Sample {
        QPointF position;
        Duration time{};
    };
    struct Gesture {
        QPointF grip; // the pointer's offset from the content's origin
        Duration pressTime{};
        Sample older;
        Sample newer;
        bool moved = false;
    };
    struct Glide {
        Qt::Orientations axes;
        Duration duration{};
        QPointF velocity;
        qreal resistance = 300;
        Ease ease = Ease::StrongOut;
        bool reportsFrames = true;
    };

    void open();
    void finish();
    void fitWindow();
    void measure();

    void press();
    void drag();
    void release();
    void endGesture();
    void onStageEvent(const Event &event);

    [[nodiscard]] bool showsGap() const;
    [[nodiscard]] QPointF velocity() const;
    [[nodiscard]] Glide glideAfterDrag() const;
    void start(const Glide &glide);
    void snapToPage();
    void reportScroll() { dispatch(EFFECT_SCROLL); }
    void comeToRest();

    QSizeF _window{0, 0};
    QSizeF _overlap{0, 0};
    Ref<Node> _viewPort;
    Ref<Node> _clipMask;
    State _state = State::Auto;
    int _page = 0;
    int _totalPage = 0;
    Duration _delayTime = 300ms;
    Gesture _gesture;
    std::optional<qreal> _resetTarget;
    bool _finished = false;
};
