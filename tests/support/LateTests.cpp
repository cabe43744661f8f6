/*
 * Collects functions from static initialisers and later runs them in the order they were added.
 */
#include "support/LateTests.h"

#include <vector>

namespace {

// Built on first use, so that initialisers of other files can add to it in whatever order they
// run.
std::vector<std::function<void()>> &registrars() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

bool addLateTests(std::function<void()> registrar) {
    registrars().push_back(std::move(registrar));
    return true;
}

void registerLateTests() {
    for (const auto &registrar : registrars())
        registrar();
}
