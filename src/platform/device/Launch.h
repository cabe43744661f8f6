// The program's way from its command line to a running event loop.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Launch {

struct Program {
    // Runs after the settings file has been read and before there is any window; gives a line when they are unusable.
    std::function<std::optional<QString>()> configure;
    std::function<void()> start;
};

// Returns the exit code. What cannot be started is told in one line on the standard error.
[[nodiscard]] int run(int argc, char **argv, const Program &program);

} // namespace Launch
