/*
 * Runs this thread's events until a condition holds, and prints values for failure messages.
 */
#include "support/Loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool runUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QTimer wake; // the condition may turn true without an event on this thread
    wake.start(5);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // This blocks until an event comes. The timer brings one about every 5 ms, so the
        // condition and the deadline are looked at again even when nothing else happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const Value &value, std::ostream *out) {
    *out << (value.isUndefined() ? "undefined" : value.toText().toStdString());
}
