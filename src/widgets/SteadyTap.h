// Taps on things that lie in a scroll, where a plain click would be lost to the slightest movement of the finger.
#pragma once

#include "widgets/Scroll.h"

// How the finger's sideways way is measured.
enum class Sideways { Pixels, Units };

// Calls back at the end of a press on the node unless, at any moment of it, the finger went sideways (in pixels or
// design units) or the scroll moved (in design units) by `tolerance` or more.
void onSteadyTap(Node &node, const Scroll &scroll, qreal tolerance, const Callback<> &onTap,
                 Sideways sideways = Sideways::Pixels);
