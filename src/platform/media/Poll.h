// Looks after an audio connection a hundred times a second for as long as it exists. It runs in real time, not on the
// app's `Clock`: the other end of a connection does not stand still with it.
#pragma once

#include "platform/events/Owner.h"

#include <QPointer>

class QTimer;

class Poll {
public:
    explicit Poll(Callback<> look);
    Poll(const Poll &) = delete;
    Poll &operator=(const Poll &) = delete;
    ~Poll();

private:
    QPointer<QTimer> _timer;
};
