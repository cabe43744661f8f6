// Which colour the strip behind the iOS status bar takes as screens come and go.
#pragma once

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

class View;

struct StripHints {
    QRgb colorInt = StyleConfig::C6; // an on-demand detail: the colour of its cover
    bool topStatus = false;          // the classes tab: it shows a lesson's panel
    bool cancelSign = false;         // a lesson detail: its booking has just been cancelled
    bool fullScreen = false;         // the status bar is hidden while the screen is in front
};

namespace StripRules {

// The top edge of the classes tab's lesson panel.
inline constexpr QRgb kLessonPanelColor = 0x235BD4;

struct Step {
    QRgb color;
    StripChange change;

    bool operator==(const Step &) const = default;
};

// The stack is given bottom first. No step means that the strip keeps its colour.
[[nodiscard]] std::optional<Step> onInit(const std::vector<View *> &stack, const View &entering);
[[nodiscard]] std::optional<Step> onSlideOut(const std::vector<View *> &stack);

// Does nothing on Android.
void apply(const std::optional<Step> &step);

} // namespace StripRules
