// Lifetime of callbacks. Every listener, timer, tween and request callback names an `Owner` and ends with it, so a
// reply that arrives after its screen has closed calls nothing.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args &&...args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Owner;

namespace detail {

// The tie between one function and its owner. Both members are cleared when the owner ends it.
struct Binding {
    Owner *owner = nullptr;
    std::shared_ptr<void> function;
};

} // namespace detail

// Something that callbacks can belong to: every display node and dispatcher is one, and so can any other object be.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner &) = delete;
    Owner &operator=(const Owner &) = delete;
    virtual ~Owner();

    // The owner of work that lasts as long as the app.
    [[nodiscard]] static Owner *forever();

    // Ends every callback made for this owner so far. Later ones work as usual.
    void cancelCallbacks();

private:
    template <class...>
    friend class Callback;

    [[nodiscard]] Ref<detail::Binding> bind(std::shared_ptr<void> function);
    [[nodiscard]] bool isBeingDeleted() const;

    std::vector<std::weak_ptr<detail::Binding>> _bindings;
};

// Marks a running callback or dispatch. Whatever is given to `keep` lives until the outermost one has returned, which
// is why a handler may close its own screen.
class CallScope {
public:
    CallScope();
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;
    ~CallScope();

    static void keep(std::shared_ptr<void> object);
};

// A function that does nothing once its owner is gone: `{this, &Screen::reload}` or `{this, [this] { ... }}`.
// The function may leave out the arguments altogether.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Owner> O, class F>
    Callback(O *owner, F function)
        : _binding(static_cast<Owner *>(owner)->bind(std::make_shared<Function>(adapt(owner, std::move(function))))) {}

    // Whether a function was given, even if its owner has gone since.
    [[nodiscard]] bool isSet() const { return _binding != nullptr; }
    [[nodiscard]] Owner *owner() const { return _binding ? _binding->owner : nullptr; }
    // Whether a call would reach the function.
    explicit operator bool() const { return owner() && !owner()->isBeingDeleted(); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const CallScope scope;
        const auto alive = owner()->weak_from_this().lock();
        const auto function = std::static_pointer_cast<Function>(_binding->function);
        (*function)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    template <class O, class F>
    static Function adapt([[maybe_unused]] O *owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F> && std::is_invocable_v<F, O *, Args...>)
            return [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else if constexpr (std::is_member_function_pointer_v<F>)
            return [owner, function](Args...) { (owner->*function)(); };
        else if constexpr (std::is_invocable_v<F &, Args...>)
            return function;
        else
            return [function = std::move(function)](Args...) mutable { function(); };
    }

    Ref<detail::Binding> _binding;
};
