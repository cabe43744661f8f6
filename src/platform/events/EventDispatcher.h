// Synchronous events by type.
//
//     button->on(PointerEvent::Click, this, &Screen::submit);
//     AlertManager::Dis.once(AlertManager::OK_CLICK, this, [this](const Value &rating) { ... });
//
// A handler takes nothing, a reference to the event (of any event class), or `const Value &` for the payload of a
// `ParamEvent`. A listener ends with its owner, so it needs removing only when it should stop sooner.
#pragma once

#include "platform/events/Event.h"
#include "platform/events/Owner.h"

#include <QByteArray>

struct ListenOptions {
    bool capture = false; // hear the event on its way down the display tree instead
    int priority = 0;     // higher is earlier; equal ones run in the order of registration
};

namespace detail {

template <class F>
struct Parameter : Parameter<decltype(&F::operator())> {};
template <class R, class... A>
struct Parameter<R (*)(A...)> {
    using Type = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A..., std::nullptr_t>>>;
};
template <class R, class C, class... A>
struct Parameter<R (C::*)(A...)> : Parameter<R (*)(A...)> {};
template <class R, class C, class... A>
struct Parameter<R (C::*)(A...) const> : Parameter<R (*)(A...)> {};

[[nodiscard]] Value payloadOf(const Event &event);

template <class O, class F, class... A>
void invoke([[maybe_unused]] O *owner, F &handler, A &...argument) {
    if constexpr (std::is_member_function_pointer_v<F>)
        (owner->*handler)(argument...);
    else
        handler(argument...);
}

template <class O, class F>
Callback<Event &> eventCallback(O *owner, F handler) {
    return {owner, [owner, handler = std::move(handler)]([[maybe_unused]] Event &event) mutable {
                const auto call = [&](auto &&...argument) { invoke(owner, handler, argument...); };
                using Wanted = typename Parameter<F>::Type;
                if constexpr (std::is_null_pointer_v<Wanted>)
                    call();
                else if constexpr (std::is_same_v<Wanted, Value>)
                    call(payloadOf(event));
                else if (auto *typed = dynamic_cast<Wanted *>(&event))
                    call(*typed);
            }};
}

// Methods and plain functions are told apart by address. A lambda has no identity but its owner.
template <class F>
QByteArray identityOf([[maybe_unused]] const F &handler) {
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>)
        return {reinterpret_cast<const char *>(&handler), sizeof handler};
    else
        return {};
}

} // namespace detail

class EventDispatcher : public Owner {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;

    // The same method of the same owner registers once, however often it is added; every lambda is a new listener.
    template <std::derived_from<Owner> O, class F>
    void on(const QString &type, O *owner, F handler, ListenOptions options = {}) {
        listen(type, detail::identityOf(handler), detail::eventCallback(owner, handler), options, false);
    }

    // Like `on`, for the next event only.
    template <std::derived_from<Owner> O, class F>
    void once(const QString &type, O *owner, F handler, ListenOptions options = {}) {
        listen(type, detail::identityOf(handler), detail::eventCallback(owner, handler), options, true);
    }

    // The same for a manager's plain function: `ViewManager::Dis.once(ViewManager::ADD_COMPLATE, NavManager::HideNav)`.
    template <class... A>
    void on(const QString &type, void (*function)(A...)) {
        on(type, Owner::forever(), function);
    }
    template <class... A>
    void once(const QString &type, void (*function)(A...)) {
        once(type, Owner::forever(), function);
    }

    // Removes all of an owner's listeners for the type, or the one with the given method or function.
    void off(const QString &type, const Owner *owner) { remove(type, owner, {}); }
    template <class F>
    void off(const QString &type, const Owner *owner, F method) {
        remove(type, owner, detail::identityOf(method));
    }
    template <class... A>
    void off(const QString &type, void (*function)(A...)) {
        off(type, Owner::forever(), function);
    }

    [[nodiscard]] bool hasListener(const QString &type) const;

    // A listener added during a dispatch waits for the next event; one removed during it still runs.
    void dispatch(Event &event);
    void dispatch(Event &&event) { dispatch(event); }
    void dispatch(const QString &type) { dispatch(Event(type)); }
    void dispatch(const QString &type, Value data) { dispatch(ParamEvent(type, std::move(data))); }

    // Listeners in the whole app that would still run.
    [[nodiscard]] static int liveListeners();

protected:
    // The next dispatcher towards the root, for capturing and bubbling.
    [[nodiscard]] virtual EventDispatcher *eventParent() const { return nullptr; }

private:
    struct Listener;

    void listen(const QString &type, QByteArray identity, Callback<Event &> callback, ListenOptions options, bool once);
    void remove(const QString &type, const Owner *owner, const QByteArray &identity);
    void deliver(Event &event, Event::Phase phase);

    std::vector<Ref<Listener>> _listeners; // in the order they are called
};
