/*
 * Drives the callback from a timer that belongs to the application object, which may therefore
 * delete it first.
 */
#include "platform/media/Poll.h"

#include <QCoreApplication>
#include <QTimer>

Poll::Poll(Callback<> look) : _timer(new QTimer(QCoreApplication::instance())) {
    _timer->callOnTimeout([look = std::move(look)] { look(); });
    _timer->start(std::chrono::milliseconds(10));
}

Poll::~Poll() {
    if (_timer) {
        _timer->stop();
        _timer->deleteLater(); // this may be its own tick
    }
}
