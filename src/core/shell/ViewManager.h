// The stack of screens: makes a screen by its name, runs the handshake with it, plays its entrance or exit, and
// destroys the screens that leave. Input is locked from a screen's creation to the end of its entrance.
#pragma once

#include "core/shell/View.h"

namespace ViewManager {

// All three are `ViewEvent`s, and every listener hears every one. A screen that only cares about its own entrance
// overrides `View::entered` instead.
inline constexpr auto SWAP_COMPLATE = "swap_complate";
inline constexpr auto ADD_COMPLATE = "add_complate";
inline constexpr auto REMOVE_COMPLATE = "remove_complate";
extern EventDispatcher Dis;

enum class Entrance { Animated, AtOnce };
enum class Exit { SlideOut, AtOnce, AtNextPush };

using Factory = std::function<Ref<View>(Value param)>;

void registerView(const QString &modName, const Factory &factory);
template <std::derived_from<View>... Screens>
void registerViews() {
    (registerView(Screens::ModName, [](Value param) { return make<Screens>(std::move(param)); }), ...);
}
[[nodiscard]] bool isRegistered(const QString &modName);

// Opens a screen in place of the whole stack. It takes over from any screen that is still entering.
void SwapView(const QString &modName, Value param = {});
// Opens a screen on top of the stack.
void AddView(const QString &modName, Value param = {}, Entrance entrance = Entrance::Animated);
// Removes any screen of the stack. One that is already leaving or gone is left alone.
void removeView(View *view, Exit exit = Exit::SlideOut);

// Bottom first, without the screens that are still entering.
[[nodiscard]] std::vector<View *> stack();
// Null when the stack is empty, or holds no screen of that name.
[[nodiscard]] View *top();
[[nodiscard]] View *find(const QString &modName);
// The screen directly beneath, and its name; null or empty when there is none.
[[nodiscard]] View *below(const View *view);
[[nodiscard]] QString nameBelow(const View *view);
// The screen of the running or the last swap; null once it is gone.
[[nodiscard]] View *CurrView();

} // namespace ViewManager
