// The parameter `autoInter`: a list of screen names that leads from the me tab straight to a screen deeper in the
// personal centre. Each screen on the way stays hidden until the next one covers it.
#pragma once

class View;

namespace AutoInter {

// For `init`.
void hideIfLeadingOn(View &screen);
// For `entered`: pushes the next screen, with the rest of the way. False when the way ends here.
bool leadOn(View &screen);

} // namespace AutoInter
