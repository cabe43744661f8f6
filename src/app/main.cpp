/*
 * Hands the launcher the settings loader and the app's start.
 */
#include "app/App.h"
#include "core/base/AppConfig.h"
#include "platform/device/Launch.h"

int main(int argc, char **argv) {
    return Launch::run(argc, argv, {.configure = AppConfig::load, .start = App::start});
}
