// The strip that a list shows while it waits for the service: a spinner with a text, or the news that a refresh failed.
#pragma once

#include "platform/display/Node.h"
#include "platform/events/Timer.h"

// A spinner's picture, centred on the node's origin. It turns while it is on the stage.
class LoadingRoundIcon final : public Node {
public:
    LoadingRoundIcon();

private:
    Timer _spin;
};

class ListRefLoadingArea final : public Node {
public:
    static constexpr qreal kHeight = 150;

    ListRefLoadingArea();

    void setLoad();
    void setError();
    void destory() { removeChildren(); }

private:
    void show(const QString &text, bool spins);
};
