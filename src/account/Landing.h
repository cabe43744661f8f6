// Where the app goes from the login screen.
#pragma once

class View;

namespace Landing {

// Opens the screens that are waiting in `NoLoginData`, or else the lessons tab.
void enterTabs(View &login);
// Leaves without a login.
void cancel(View &login);

// Slides out a full screen, and brings the tab bar back when that uncovers a tab.
void stepBack(View &screen);

} // namespace Landing
