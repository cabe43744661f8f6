/*
 * Shows the press at once, then waits on the stage for one release to undo it.
 */
#include "widgets/Pressable.h"

#include "platform/display/Stage.h"

void onPressAndRelease(Node &node, std::function<void(bool pressed)> show) {
    node.on(PointerEvent::Press, &node, [&node, show = std::move(show)] {
        show(true);
        stage().once(PointerEvent::Release, &node, [show] { show(false); });
    });
}
