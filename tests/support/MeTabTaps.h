// The way to the screens that lie behind the me tab.
#pragma once

#include "support/AppDriver.h"

// Opens the me tab, closes its hint if that shows, and taps the texts in turn.
inline void tapThroughMeTab(AppDriver &app, const QStringList &texts = {}) {
    app.tap("我的");
    if (app.shows("我知道啦"))
        app.tap("我知道啦");
    for (const auto &text : texts)
        app.tap(text);
}
