// What forms do with their boxes: checking them before a request, and keeping a button active while they are filled in.
// See docs/forms.md.
#pragma once

#include "widgets/BaseInput.h"

#include <algorithm>

namespace Form {

// What happens to the box that fails a check.
enum class Blame { Focus, Mark };

struct Check {
    bool passes;
    QString messageKey; // of the toast
    Ref<BaseInput> box = nullptr;
};

// True when all checks pass. Otherwise the first that fails shows its toast and blames its box.
[[nodiscard]] bool check(std::initializer_list<Check> checks, Blame blame = Blame::Focus);

// Makes a `BaseBtn` or a `GlobalBtn` active exactly while every box holds enough characters, whether they were typed
// or set.
template <class Button>
void activateWhenFilled(const Ref<Button> &button, const std::vector<Ref<BaseInput>> &boxes, int leastLength = 1) {
    const std::vector<std::weak_ptr<BaseInput>> watched(boxes.begin(), boxes.end()); // the boxes hold the listener
    const auto update = [button = button.get(), watched, leastLength] {
        button->setActive(std::ranges::all_of(watched, [&](const auto &each) {
            const auto box = each.lock();
            return box && box->text().size() >= leastLength;
        }));
    };
    for (const auto &box : boxes) {
        box->on(BaseInput::CHANGE, button.get(), update);
        box->on(BaseInput::TEXT_SET, button.get(), update);
    }
    update();
}

} // namespace Form
