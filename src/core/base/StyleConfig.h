// The app's colours (0xRRGGBB) and font sizes (design units).
#pragma once

#include <QRgb>

namespace StyleConfig {

inline constexpr QRgb C0 = 0xFFFFFF;  // pages and panels, text on blue
inline constexpr QRgb C1 = 0x167EFB;  // brand blue: links, buttons, whatever is selected
inline constexpr QRgb C2 = 0x333333;  // main text
inline constexpr QRgb C3 = 0x666666;  // secondary text
inline constexpr QRgb C4 = 0x999999;  // hints and disabled labels
inline constexpr QRgb C5 = 0xDFDFDF;  // dividers
inline constexpr QRgb C6 = 0xF4F4F4;  // backgrounds of pages and bars, grey buttons
inline constexpr QRgb C7 = 0xDFDFDF;  // a pressed grey button, outlines
inline constexpr QRgb C8 = 0x8ABEFD;  // a pressed blue button, the border of a focused input
inline constexpr QRgb C9 = 0xC7C7C7;  // input outlines, placeholders, inactive buttons
inline constexpr QRgb C10 = 0xF7903E; // orange emphasis
inline constexpr QRgb C11 = 0xFF3A25; // deleting and warnings
inline constexpr QRgb C12 = 0xDEEDFF; // an answer-card cell
inline constexpr QRgb C13 = 0xEDEDED; // search fields and filter panels
inline constexpr QRgb C14 = 0xD0D0D0; // page dots
inline constexpr QRgb C15 = 0xF8F8F8; // the stage, grade and subject chooser
inline constexpr QRgb C16 = 0xD8D8D8; // that chooser's stage column
inline constexpr QRgb C17 = 0xF6F6F6; // a lighter background

inline constexpr int F0 = 54; // headlines
inline constexpr int F1 = 48; // screen titles, large labels and buttons
inline constexpr int F2 = 44; // dialogs and buttons
inline constexpr int F3 = 40; // body text
inline constexpr int F4 = 34; // row details, links, tab captions
inline constexpr int F5 = 28; // times, counts and prices in rows
inline constexpr int F6 = 24; // fine print
inline constexpr int F7 = 30; // follower counts

} // namespace StyleConfig
