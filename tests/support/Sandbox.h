// What tests and benchmarks run in: no display, no keyring, China's time zone and a storage directory of their own.
#pragma once

#include <functional>

[[nodiscard]] int runInSandbox(int argc, char **argv, const std::function<int()> &body);
