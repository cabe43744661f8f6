// Stands in for the system's browser and dialer while it exists, and records what they were given.
#pragma once

#include "platform/device/SystemBrowser.h"

#include <QStringList>

class FakeBrowser {
public:
    FakeBrowser() {
        SystemBrowser::setOpener([this](const QUrl &url) {
            opened.append(url.toString());
            return works;
        });
    }
    FakeBrowser(const FakeBrowser &) = delete;
    FakeBrowser &operator=(const FakeBrowser &) = delete;
    ~FakeBrowser() { SystemBrowser::setOpener({}); }

    QStringList opened;
    bool works = true;
};
