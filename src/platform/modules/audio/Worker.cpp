#include "platform/modules/audio/Worker.h"

#include <atomic>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {

std::atomic<int> running = 0;
std::atomic<bool> exiting = false;

// The threads should be out of the libraries before those are torn down. Only a hung name lookup takes this long.
struct ExitWait {
    ExitWait() = default;
    ExitWait(const ExitWait &) = delete;
    ExitWait &operator=(const ExitWait &) = delete;
    ~ExitWait() {
        exiting = true;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (running > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
    }
} const exitWait;

} // namespace

bool Worker::Stop::isRequested() const {
    return _token.stop_requested() || exiting;
}

Worker::Worker(std::function<void(const Stop &)> work) {
    ++running;
    std::thread([work = std::move(work), stop = Stop(_stop.get_token())]() mutable {
        std::exchange(work, {})(stop);
        --running;
    }).detach();
}
