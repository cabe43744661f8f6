// The start of the app, once the settings are loaded and the device is chosen.
#pragma once

namespace App {

// Builds the layers, connects the features and shows the window, with no screen in it yet.
void prepare();
// `prepare`, then the splash screen.
void start();

} // namespace App
