// The app's display layers. Everything is laid out in a design space of 1080 × 1920 units (1920 × 1080 in landscape),
// which the layers stretch, in general unevenly, over the device's visible area.
#pragma once

#include "platform/display/Node.h"

#include <array>

// How a new colour of the status-bar strip comes in.
enum class StripChange { Fade, FromLeft, FromRight, AtOnce };

namespace qorin {

inline constexpr qreal AppWidth = 1080;
inline constexpr qreal AppHeight = 1920;

// The visible area in pixels, and the pixels per design unit in portrait.
inline qreal GlobalWidth = AppWidth;
inline qreal GlobalHeight = AppHeight;
inline qreal ScaleX = 1;
inline qreal ScaleY = 1;
inline std::array<qreal, 2> ScaleArr{1, 1};
// Pixels per design unit in landscape: vertically, then horizontally.
inline std::array<qreal, 2> ScaleFullArr{1, 1};

// The layers, bottom to top. An opaque white background lies between the first two.
inline Node *StageSp = nullptr; // the strip that shows behind the iOS status bar; in pixels
inline Node *ViewSp = nullptr;  // the stack of screens
inline Node *InputSp = nullptr; // text fields lifted above the screens
inline Node *NavSp = nullptr;   // the tab bar
inline Node *SwapSp = nullptr;  // screens that are being built or are entering
inline Node *PopSp = nullptr;   // alerts, toasts, the input lock and other pop-ups

// Measures the device and builds the layers; once, at the start.
void buildLayers();
// Scales the layers and moves them down by `top` pixels.
void setScale(qreal x, qreal y, qreal top = 0);

[[nodiscard]] QRgb bgColor();
// Changes the strip's colour, unless it is the current one.
void ChangeBgColor(QRgb color, StripChange change = StripChange::Fade);
// Dims the strip along with a screen's own overlay.
void setLockBg(QRgb color = 0, qreal alpha = 0.3);
void setUnLockBg();
// Dims the strip along with the alerts.
void stageSpLock();
void stageSpUnLock();

} // namespace qorin
