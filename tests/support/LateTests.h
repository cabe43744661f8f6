// Tests that can be named only once the program runs, in its sandbox: a suite adds a function that registers them with
// `testing::RegisterTest`, and the test program calls it before the tests start.
#pragma once

#include <functional>

// For a static initialiser: `const bool registered = addLateTests([] { ... });`.
bool addLateTests(std::function<void()> registrar);
void registerLateTests();
