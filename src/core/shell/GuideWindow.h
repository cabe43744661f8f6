// The first-run guide: four pages to swipe through, the last with the button that ends it.
#pragma once

#include "widgets/Scroll.h"

class GuideWindow final : public Node {
public:
    static constexpr auto GUIDE_END = "guide_end";

    // Due on the very first start, and on the first start of a version that has a new guide.
    [[nodiscard]] static bool isDue();
    // Notes that this version's guide has been shown.
    static void markShown();
    // The splash screen preloads them when the guide is due.
    [[nodiscard]] static QStringList pictures();

    GuideWindow();

private:
    void drawDots();

    Ref<Scroll> _scroll;
    Ref<Node> _dots;
};
