/*
 * Queues calls on the loop of `qApp` and counts them through `PendingWork` tokens captured in the
 * closures, so a call stays counted until its closure is released.
 */
#include "platform/events/Async.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <utility>

namespace {

std::atomic<int> pendingCount = 0;

} // namespace

PendingWork::PendingWork() {
    ++pendingCount;
}

PendingWork::~PendingWork() {
    --pendingCount;
}

int PendingWork::count() {
    return pendingCount;
}

void post(Callback<> callback) {
    QMetaObject::invokeMethod(
        qApp, [callback = std::move(callback), pending = make<PendingWork>()] { callback(); }, Qt::QueuedConnection);
}

void detail::runInBackground(std::function<void()> work, std::function<void()> done) {
    // The worker only passes `finish` on: it is called, and its captures are released, on the loop.
    const auto finish =
        make<std::function<void()>>([done = std::move(done), pending = make<PendingWork>()] { done(); });
    QThreadPool::globalInstance()->start([work = std::move(work), finish, loop = qApp] {
        work();
        // The exchange empties `*finish` on the loop, so the captures are released there even if
        // the worker still holds its copy.
        QMetaObject::invokeMethod(
            loop, [finish] { std::exchange(*finish, {})(); }, Qt::QueuedConnection);
    });
}
