// The desktop's side of the social-share kit. It shows the menu, but a desktop has none of the targets' clients, so
// choosing one fails and the keys are never put to use.
#pragma once

#include "platform/events/Owner.h"

#include <QMap>
#include <QPointF>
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

    // Where a phone's menu points: the tip of its arrow, and one bit for each direction that the arrow may take.
    struct Anchor {
        QPointF point;
        int arrowDirections = kAnyDirection;
    };
    static constexpr int kAnyDirection = 15;

    explicit ShareKit(Setup setup) : _setup(std::move(setup)) {}

    // The desktop's menu rises from the bottom of the screen, wherever it is anchored.
    void showMenu(const QList<Target> &targets, Anchor anchor, const Content &content) const;

    // What the latest menu offered to share, and where it was anchored.
    [[nodiscard]] static const Content &lastContent();
    [[nodiscard]] static const Anchor &lastAnchor();

private:
    Setup _setup;
};
