// The press effect that all buttons share: it starts with a press on the node and ends with the next release,
// wherever on the stage that falls.
#pragma once

#include "platform/display/Node.h"

void onPressAndRelease(Node &node, std::function<void(bool pressed)> show);

// The corners that stay round while a button is pressed, so that it fits the corner of the dialog it sits in.
namespace PressedCorners {

inline constexpr Corners All{};
inline constexpr Corners BottomRight{false, false, true, false};
inline constexpr Corners BottomLeft{false, false, false, true};
inline constexpr Corners Bottom{false, false, true, true};
inline constexpr Corners Top{true, true, false, false};

} // namespace PressedCorners
