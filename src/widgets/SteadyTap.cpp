/*
 * Follows the pointer and the scroll from press to release, and calls back only if both stayed
 * within the tolerance.
 */
#include "widgets/SteadyTap.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"

void onSteadyTap(Node &node, const Scroll &scroll, qreal tolerance, const Callback<> &onTap, Sideways sideways) {
    const qreal perUnit = sideways == Sideways::Units ? qorin::ScaleX : 1;
    const auto place = [&scroll, perUnit] {
        // Pairs the finger's x with the scroll's position, not the finger's y. The scroll is held
        // by reference and must outlive these listeners.
        return QPointF(stage().pointerPosition().x() / perUnit, scroll.verticalScrollPosition());
    };
    node.on(PointerEvent::Press, &node, [=, &node] {
        const auto steady = make<bool>(true);
        stage().on(PointerEvent::Move, &node, [=, start = place()] {
            // Once false it stays false, even if the finger returns to its start.
            const auto travel = place() - start;
            *steady = *steady && std::abs(travel.x()) < tolerance && std::abs(travel.y()) < tolerance;
        });
        stage().once(PointerEvent::Release, &node, [=, &node] {
            stage().off(PointerEvent::Move, &node);
            if (*steady && node.onStage())
                onTap();
        });
    });
}
