/*
 * Ends functions together with the objects they belong to. An owner keeps weak pointers to its
 * bindings and empties each when it is cancelled or destroyed, so callbacks still held elsewhere
 * do nothing. A nesting counter shared by all call scopes decides when objects kept for running
 * handlers are released.
 */
#include "platform/events/Owner.h"

#include <utility>

namespace {

int scopeDepth = 0;

std::vector<std::shared_ptr<void>> &kept() {
    static auto *const objects = new std::vector<std::shared_ptr<void>>; // outlives every static owner
    return *objects;
}

} // namespace

Owner::~Owner() {
    cancelCallbacks();
}

Owner *Owner::forever() {
    static auto *const owner = new Owner;
    return owner;
}

void Owner::cancelCallbacks() {
    for (const auto &weak : std::exchange(_bindings, {})) {
        if (const auto binding = weak.lock()) {
            binding->owner = nullptr;
            binding->function.reset();
        }
    }
}

Ref<detail::Binding> Owner::bind(std::shared_ptr<void> function) {
    // Dead entries are swept only when the vector would otherwise grow, which keeps binding cheap
    // on average.
    if (_bindings.size() == _bindings.capacity())
        std::erase_if(_bindings, [](const auto &weak) { return weak.expired(); });
    auto binding = make<detail::Binding>(detail::Binding{this, std::move(function)});
    _bindings.push_back(binding);
    return binding;
}

bool Owner::isBeingDeleted() const {
    // An object that was never shared has an expired pointer too, but one without a control block.
    const auto self = weak_from_this();
    const std::weak_ptr<const Owner> never;
    return self.expired() && (self.owner_before(never) || never.owner_before(self));
}

CallScope::CallScope() {
    ++scopeDepth;
}

CallScope::~CallScope() {
    // The list is swapped out first, since destructors run by the clearing may open scopes and
    // keep more objects.
    if (--scopeDepth == 0 && !kept().empty())
        std::exchange(kept(), {}).clear();
}

void CallScope::keep(std::shared_ptr<void> object) {
    if (scopeDepth > 0)
        kept().push_back(std::move(object));
}
