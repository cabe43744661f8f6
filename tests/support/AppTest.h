// The fixture for widgets and for screens of a test's own: the app's layers, pictures and texts, with no service.
#pragma once

#include "support/AppDriver.h"

// Freezes the clock before anything reads it.
struct FrozenTime {
    FrozenTime() { Clock::freeze(AppDriver::kStartTime); }
};

class AppTest : public testing::Test, FrozenTime {
protected:
    // Override it, and call `app.useDevice` first, for another screen.
    void SetUp() override { app.startEmpty(); }

    // Makes a widget on a bare white screen.
    template <class T = Node, class... Args>
    Ref<T> place(QPointF position, Args &&...args) {
        return page().addAt<T>(position, std::forward<Args>(args)...);
    }
    [[nodiscard]] View &page();

    AppDriver app;
};
