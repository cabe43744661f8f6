// The desktop's side of the social-share kit. It shows the menu, but a desktop has none of the targets' clients, so
// choosing one fails and the keys are never put to use.
#pragma once

#include "platform/events/Owner.h"

#include <QMap>
#include <QString>

class ShareKit {
public:
    enum class Target { QZone = 6, WeChat = 22, Moments = 23, QQ = 24 };
    enum class Type { App = 5 };
    enum class Result { Shared, Failed, Cancelled };

    struct Account {
        QString id;
        QString secret;
    };

    struct Setup {
        QString appKey;
        QMap<Target, Account> accounts;
        Callback<Result> onResult;
    };

    struct Content {
        QString title;
        QString titleUrl;
        QString text;
        QString imageUrl;
        QString site;
        QString siteUrl;
        QString description;
        Type type = Type::App;
        QString url;
    };

    explicit ShareKit(Setup setup) : _setup(std::move(setup)) {}

    // The menu rises from the bottom of the screen.
    void showMenu(const QList<Target> &targets, const Content &content) const;

    // What the latest menu offered to share.
    [[nodiscard]] static const Content &lastContent();

private:
    Setup _setup;
};
