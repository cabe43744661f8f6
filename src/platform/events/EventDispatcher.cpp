/*
 * Delivers an event synchronously from the root down to the target and, if it bubbles, back up.
 * `listen` keeps the list sorted by priority, `dispatch` fixes the route first, and `deliver` runs
 * the matching listeners from a snapshot, so handlers may add, remove or dispatch in the middle. A
 * listener whose callback has become empty counts as gone, though it stays in the list until a
 * later `listen` sweeps it out.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>
#include <utility>

struct EventDispatcher::Listener {
    QString type;
    QByteArray identity;
    Callback<Event &> callback;
    ListenOptions options;
    bool once = false;
    bool spent = false;
};

namespace {

// Every dispatcher that has had a listener, for the census.
std::unordered_set<const EventDispatcher *> &dispatchers() {
    static auto *const all = new std::unordered_set<const EventDispatcher *>; // outlives every static dispatcher
    return *all;
}

} // namespace

Value detail::payloadOf(const Event &event) {
    const auto *withPayload = dynamic_cast<const ParamEvent *>(&event);
    return withPayload ? withPayload->_data : Value();
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    dispatchers().erase(this);
}

bool EventDispatcher::hasListener(const QString &type) const {
    return std::ranges::any_of(_listeners, [&](const auto &each) { return each->type == type && each->callback; });
}

void EventDispatcher::dispatch(Event &event) {
    const CallScope scope;
    CallScope::keep(weak_from_this().lock());
    std::vector<EventDispatcher *> ancestors;
    // Collected and kept before the first handler runs, since a handler may change the tree.
    for (auto *above = eventParent(); above; above = above->eventParent()) {
        CallScope::keep(above->weak_from_this().lock());
        ancestors.push_back(above);
    }

    // A handler may pass the event on to another dispatcher; its own route continues afterwards.
    const auto outerRoute = std::exchange(event._route, {.target = this});
    for (auto *above : ancestors | std::views::reverse)
        above->deliver(event, Event::Phase::Capture);
    deliver(event, Event::Phase::Target);
    if (event.bubbles()) {
        for (auto *above : ancestors)
            above->deliver(event, Event::Phase::Bubble);
    }
    // Stops made during this dispatch end with its route, while `_consumed` lies outside it and
    // stays set for the caller.
    event._route = outerRoute;
}

int EventDispatcher::liveListeners() {
    int count = 0;
    for (const auto *dispatcher : dispatchers())
        count += int(std::ranges::count_if(dispatcher->_listeners, [](const auto &l) { return bool(l->callback); }));
    return count;
}

void EventDispatcher::listen(const QString &type, QByteArray identity, Callback<Event &> callback,
                             ListenOptions options, bool once) {
    std::erase_if(_listeners, [](const auto &each) { return !each->callback; });
    const auto isSame = [&](const auto &each) {
        return each->identity == identity && each->type == type && each->callback.owner() == callback.owner()
               && each->options.capture == options.capture;
    };
    // A lambda's identity is empty, so it skips the test. For the others the first registration
    // stays, with its priority.
    if (!identity.isEmpty() && std::ranges::any_of(_listeners, isSame))
        return;

    // Goes before the first lower priority: adding 5 to 5, 0, 0 gives 5, 5, 0, 0, with the new one
    // second.
    const auto place =
        std::ranges::find_if(_listeners, [&](const auto &each) { return each->options.priority < options.priority; });
    _listeners.insert(place, make<Listener>(Listener{type, std::move(identity), std::move(callback), options, once}));
    dispatchers().insert(this);
}

void EventDispatcher::remove(const QString &type, const Owner *owner, const QByteArray &identity) {
    std::erase_if(_listeners, [&](const auto &each) {
        return each->callback.owner() == owner && each->type == type
               && (identity.isEmpty() || each->identity == identity);
    });
}

void EventDispatcher::deliver(Event &event, Event::Phase phase) {
    if (event._route.stopped)
        return;
    std::vector<Ref<Listener>> snapshot;
    std::ranges::copy_if(_listeners, std::back_inserter(snapshot), [&](const auto &each) {
        // Capturing listeners of the target itself do not match, as the phase there is `Target`.
        return each->options.capture == (phase == Event::Phase::Capture) && each->type == event.type();
    });

    event._route.currentTarget = this;
    event._route.phase = phase;
    for (const auto &listener : snapshot) {
        if (listener->spent) // by a dispatch nested in this one
            continue;
        if (listener->once) {
            // Marked and removed before the call, so that a handler dispatching the same type
            // again does not run it twice.
            listener->spent = true;
            std::erase(_listeners, listener);
        }
        listener->callback(event);
        if (event._route.silenced)
            return;
    }
}
