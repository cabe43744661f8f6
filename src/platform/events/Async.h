// Work whose result arrives later on the event loop.
#pragma once

#include "platform/events/Owner.h"

// Held by whatever the app is waiting for outside its own code: a request, a connection attempt, a decoder. A test
// knows that the app has come to rest when none is left.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork &) = delete;
    PendingWork &operator=(const PendingWork &) = delete;
    ~PendingWork();

    [[nodiscard]] static int count();
};

// Calls back in a later turn of the loop, never inside this call.
void post(Callback<> callback);

namespace detail {

void runInBackground(std::function<void()> work, std::function<void()> done);

} // namespace detail

// Runs `work` on a worker thread and gives its result to `done` on the loop. For the platform's decoders only: `work`
// must touch nothing of the app, not even a `Value`.
template <class Result, class Work>
void runInBackground(Work work, Callback<Result> done) {
    const auto result = make<std::remove_cvref_t<Result>>();
    detail::runInBackground([result, work = std::move(work)] { *result = work(); },
                            [result, done = std::move(done)] { done(std::move(*result)); });
}
