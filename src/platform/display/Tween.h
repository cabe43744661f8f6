// Animation of a node's properties, stepped every frame by elapsed time:
//
//     Tween::to(_panel, 300ms).y(0).alpha(1).then(this, [this] { _input->focus(); });
//
// A tween ends with its node. A new tween of a property replaces a running one, whose completion then never runs.
// Nothing is called back inside the starting call.
#pragma once

#include "platform/display/Node.h"
#include "platform/events/Clock.h"

enum class Ease { QuadOut, StrongOut, ExpoOut, Linear };

// A glide that starts at a velocity, is slowed by a resistance, and comes to rest within bounds.
struct Throw {
    qreal velocity = 0;     // units per second; at 0 the value only returns into bounds
    qreal resistance = 300; // units per second lost each second
    qreal min = 0;
    qreal max = 0;
};

class Tween {
public:
    static constexpr auto kFrame = 16ms;

    static Tween to(Node *node, Duration duration);
    static Tween to(const Ref<Node> &node, Duration duration) { return to(node.get(), duration); }

    Tween &x(qreal end);
    Tween &y(qreal end);
    Tween &pos(QPointF end) { return x(end.x()).y(end.y()); }
    Tween &scaleX(qreal end);
    Tween &scaleY(qreal end);
    Tween &scale(qreal end) { return scaleX(end).scaleY(end); }
    Tween &rotation(qreal end);
    Tween &alpha(qreal end);
    Tween &throwX(const Throw &glide);
    Tween &throwY(const Throw &glide);
    // Any other quantity of the node, at most one at a time.
    Tween &value(qreal start, qreal end, std::function<void(qreal)> apply);

    Tween &ease(Ease ease);
    // The start values are read when the delay ends.
    Tween &delay(Duration delay);
    // Marks a decoration, such as a spinner, that nobody waits for.
    Tween &ambient();

    template <std::derived_from<Owner> O, class F>
    Tween &onProgress(O *owner, F function) {
        return setProgress({owner, std::move(function)});
    }
    template <std::derived_from<Owner> O, class F>
    Tween &then(O *owner, F function) {
        return setCompletion({owner, std::move(function)});
    }

    // Stops a node's tweens silently, leaving the values as they are.
    static void kill(const Node *node);
    static void kill(const Ref<Node> &node) { kill(node.get()); }
    [[nodiscard]] static bool isRunning(const Node *node);
    // Whether anything but decorations is animating.
    [[nodiscard]] static bool isAnyRunning();

    struct State;

private:
    explicit Tween(Ref<State> state) : _state(std::move(state)) {}

    Tween &setProgress(Callback<> callback);
    Tween &setCompletion(Callback<> callback);

    Ref<State> _state;
};
