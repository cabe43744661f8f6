// The teacher's board: a white ground, the question's page on it, and the strokes over both. Its host scales it to
// the screen and has `WhiteBoardDrawManager` draw on it.
#pragma once

#include "platform/display/Sketch.h"

class Whiteboard final : public Node {
public:
    static constexpr QSizeF kSize{1280, 3000};

    Whiteboard();

    // Scales the board to the width of the screen in landscape, uniformly in design units: 1280 units fill 1920.
    void fitLandscapeWidth();
    // Puts a page under the strokes, in place of the former one. Null leaves the board white.
    void setPage(Ref<Node> page);
    [[nodiscard]] Sketch &strokes() const { return *_strokes; }

private:
    Ref<Node> _pageHolder;
    Ref<Sketch> _strokes;
};
