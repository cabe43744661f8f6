// One of the two pages of the lessons tab. Its content scrolls, and begins with room for the advert banner.
#pragma once

#include "core/base/qorin.h"
#include "core/shell/NavMenu.h"
#include "widgets/TopBar.h"

class TabPage : public Node {
public:
    // The student has tapped a lesson; the payload is its record.
    static constexpr auto OPEN_LESSON = "open_lesson";
    // The page has received lessons, so the service is there to be asked for new adverts.
    static constexpr auto LOADED = "loaded";

    static constexpr QSizeF kSize{qorin::AppWidth, qorin::AppHeight - TopBar::kHeight - NavMenu::kHeight};

    [[nodiscard]] static constexpr QSizeF bannerSize() { return {qorin::AppWidth, 360}; }

    // Takes the banner over from the other page.
    virtual void adoptBanner(const Ref<Node> &banner) = 0;
    // Shows what an earlier visit has fetched, if anything.
    virtual void showCached() = 0;
    // Fetches what the page lacks, with input locked.
    virtual void load() = 0;
};
