// Carries a guest's unfinished way through the app across the login screen, which takes each list from its front.
#pragma once

#include "platform/data/Value.h"

#include <QList>
#include <QStringList>

namespace NoLoginData {

struct Step {
    QString viewName;
    Value param;
};

// The tab root to land on after the login.
inline QStringList noLoginViewName;
// Empty, or the way back: the tab root, then the detail screen to reopen above it.
inline QList<Step> cacheData;
// Empty, or the screen to swap to when the login is left with its back button.
inline QStringList backView;

} // namespace NoLoginData
