// A panel whose header folds away when the list beneath it is dragged upwards, and comes back with a drag downwards.
// The first movement of a press decides. While the panel slides the list stands still; a finger that is still down
// afterwards goes on to scroll it.
#pragma once

#include "widgets/Scroll.h"

struct CollapsingOptions {
    qreal headerHeight = 0;
    bool blocksInput = true; // while it slides
    std::function<Scroll &()> shownList;
    // Gives the lessons' lists and the introduction their heights under the folded header, or under the unfolded one.
    std::function<void(bool lessonsFolded, bool introFolded)> resizeLists;
    // A finger that slides off it ends the press as a release would.
    const Node *page = nullptr;
};

class CollapsingHeader final : public Node {
public:
    // It rests at y 0, so its parent should clip what slides out above.
    explicit CollapsingHeader(CollapsingOptions options);

    // What hides while the header is folded.
    void setHeader(Ref<Node> header) { _header = std::move(header); }
    // Drags that begin on this scroll fold and unfold the header.
    void watch(Scroll &list);
    void hideTabs(bool hide);

private:
    void descDownClick(const PointerEvent &press);
    void stageMoveClick(const PointerEvent &move);
    void onPointerOut(const PointerEvent &out);
    void endPress();
    void holdList();
    void slideEnded(bool hidden);
    void enableScroll();
    void stopWaitingForMove();

    CollapsingOptions _options;
    Ref<Node> _header;
    bool _collapsed = false;
    qreal _pressY = 0;     // screen pixels
    bool _holding = false; // the press that began the slide is still down
};
