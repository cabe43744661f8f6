// Gestures and observations for the list of the screen on show.
#pragma once

#include "platform/display/TextLayout.h"
#include "standin/Service.h"
#include "support/AppDriver.h"
#include "widgets/RecycledList.h"

[[nodiscard]] RecycledList &listOnShow();
// Of the label with exactly this text, on the screen on top.
[[nodiscard]] std::optional<TextFormat> formatOfText(const QString &text);
[[nodiscard]] std::optional<QRgb> colorOfText(const QString &text);

void pullToRefresh(AppDriver &app);
// Jumps to the end of the rows and drags on, which asks for the next page.
void dragPastEnd(AppDriver &app);

// The `startIndex` of each of these requests.
[[nodiscard]] std::vector<int> startIndices(const standin::Service &service, const standin::Match &match);
