// A thread for one connection. Destroying the worker tells the thread to stop and does not wait for it, so its work
// must share ownership of all that it touches.
#pragma once

#include <functional>
#include <stop_token>

class Worker {
public:
    class Stop {
    public:
        explicit Stop(std::stop_token token) : _token(std::move(token)) {}
        [[nodiscard]] bool isRequested() const;

    private:
        std::stop_token _token;
    };

    explicit Worker(std::function<void(const Stop &)> work);
    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;
    ~Worker() { _stop.request_stop(); }

private:
    std::stop_source _stop;
};
