/*
 * Steps the values of nodes from one shared timer. `to` puts a state into `running`, the chained
 * calls fill in its tracks and settings, and each tick runs `stepAll`, which calls the `step` of
 * each tween. An empty `step` marks a tween as over: finishing, `kill` and replacement just clear
 * it, and the sweep at the end of a tick takes the state out of the list. That lets callbacks end
 * tweens while the list is being stepped.
 */
#include "platform/display/Tween.h"

#include "platform/events/Timer.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Other };

struct Track {
    Property property;
    std::function<qreal(qreal start)> endFrom;
    qreal start = 0;
    qreal end = 0;
    std::function<void(qreal)> apply; // for `Other`
};

} // namespace

struct Tween::State {
    Node *node = nullptr;
    Callback<> step; // owned by the node; empty once the tween is over
    Duration startTime{};
    Duration duration{};
    Ease ease = Ease::QuadOut;
    bool ambient = false;
    bool begun = false;
    std::vector<Track> tracks;
    Callback<> progress;
    Callback<> completion;
};

namespace {

std::vector<Ref<Tween::State>> running;

void stepAll();

Timer &frames() {
    static Timer timer(Tween::kFrame, {Owner::forever(), stepAll});
    return timer;
}

void stepAll() {
    // Steps a copy of the list, since a callback may start a tween and so append to `running`.
    for (const auto &tween : std::vector(running))
        Callback(tween->step)(); // a copy, since the step may end the tween
    std::erase_if(running, [](const auto &tween) { return !tween->step; });
    if (running.empty())
        frames().stop();
}

qreal eased(Ease ease, qreal t) {
    switch (ease) {
    case Ease::QuadOut: return 1 - std::pow(1 - t, 2);
    case Ease::StrongOut: return 1 - std::pow(1 - t, 5);
    // At t = 1 this is 1 - 1/1024, short of the end, so `step` uses a share of exactly 1 on the
    // last frame.
    case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
    case Ease::Linear: break;
    }
    return t;
}

qreal read(const Node &node, const Track &track) {
    switch (track.property) {
    case Property::X: return node.x();
    case Property::Y: return node.y();
    case Property::ScaleX: return node.scaleX();
    case Property::ScaleY: return node.scaleY();
    case Property::Rotation: return node.rotation();
    case Property::Alpha: return node.alpha();
    case Property::Other: break;
    }
    return track.start;
}

void write(Node &node, const Track &track, qreal value) {
    switch (track.property) {
    case Property::X: return node.setX(value);
    case Property::Y: return node.setY(value);
    case Property::ScaleX: return node.setScale(value, node.scaleY());
    case Property::ScaleY: return node.setScale(node.scaleX(), value);
    case Property::Rotation: return node.setRotation(value);
    case Property::Alpha: return node.setAlpha(value);
    case Property::Other: return track.apply(value);
    }
}

void step(Tween::State &tween) {
    const auto elapsed = Clock::now() - tween.startTime;
    if (elapsed < 0ms)
        return;
    if (!std::exchange(tween.begun, true)) {
        for (auto &track : tween.tracks) {
            track.start = read(*tween.node, track);
            track.end = track.endFrom(track.start);
        }
    }
    // A duration of zero is last at once, which also keeps the division below from seeing a zero.
    const bool isLast = elapsed >= tween.duration;
    const qreal share = isLast ? 1 : eased(tween.ease, qreal(elapsed.count()) / qreal(tween.duration.count()));
    // A copy, since `apply` may start a tween that erases tracks from this one.
    for (const auto &track : std::vector(tween.tracks))
        write(*tween.node, track, std::lerp(track.start, track.end, share));
    tween.progress();
    // If `progress` killed the tween, `step` is already empty and the completion does not run. The
    // completion is copied because this state is still in `running`: if it starts a tween of the
    // same property, `addTrack` clears this `completion` in the middle of the call.
    if (isLast && std::exchange(tween.step, {}))
        Callback(tween.completion)();
}

// Takes the property over from the node's other tweens at once, even if the new tween is delayed.
// A tween of x and alpha that loses x still fades alpha, but without its completion; one that
// loses its last track ends. `Other` counts as one property, whatever `apply` does.
void addTrack(Tween::State &tween, Track track) {
    for (const auto &other : running) {
        const auto isReplaced = [&](const Track &each) { return each.property == track.property; };
        if (other.get() == &tween || other->node != tween.node || std::erase_if(other->tracks, isReplaced) == 0)
            continue;
        other->completion = {};
        if (other->tracks.empty())
            other->step = {};
    }
    tween.tracks.push_back(std::move(track));
}

Track towards(Property property, qreal end) {
    return {property, [end](qreal) { return end; }};
}

// Takes half the distance covered under constant deceleration. At velocity 600 and resistance 300,
// one second gives (600 - 150) * 1 / 2 = 225; three seconds allow 2 of coasting and give (600 -
// 300) * 2 / 2 = 300. A velocity that is not finite counts as 0.
Track thrown(Property property, const Throw &glide, Duration duration) {
    const qreal seconds = std::chrono::duration<qreal>(duration).count();
    const qreal speed = std::isfinite(glide.velocity) ? std::abs(glide.velocity) : 0;
    const qreal coasting = glide.resistance > 0 ? std::min(seconds, speed / glide.resistance) : seconds;
    // An ease-out spends most of its time nearly at rest, so it gets half the distance of a freely coasting body.
    const qreal distance = std::copysign((speed - glide.resistance * coasting / 2) * coasting / 2, glide.velocity);
    // The lower bound is applied last and wins if the bounds cross: min 0 and max -50 give 0.
    return {property, [=](qreal start) { return std::max(glide.min, std::min(start + distance, glide.max)); }};
}

} // namespace

Tween Tween::to(Node *node, Duration duration) {
    const auto state = make<State>(State{.node = node, .startTime = Clock::now(), .duration = duration});
    // Captures a raw pointer, as a `Ref` would be held by the very state it points to.
    state->step = {node, [tween = state.get()] { step(*tween); }};
    running.push_back(state);
    frames().start();
    return Tween(state);
}

Tween &Tween::x(qreal end) {
    addTrack(*_state, towards(Property::X, end));
    return *this;
}

Tween &Tween::y(qreal end) {
    addTrack(*_state, towards(Property::Y, end));
    return *this;
}

Tween &Tween::scaleX(qreal end) {
    addTrack(*_state, towards(Property::ScaleX, end));
    return *this;
}

Tween &Tween::scaleY(qreal end) {
    addTrack(*_state, towards(Property::ScaleY, end));
    return *this;
}

Tween &Tween::rotation(qreal end) {
    addTrack(*_state, towards(Property::Rotation, end));
    return *this;
}

Tween &Tween::alpha(qreal end) {
    addTrack(*_state, towards(Property::Alpha, end));
    return *this;
}

Tween &Tween::throwX(const Throw &glide) {
    addTrack(*_state, thrown(Property::X, glide, _state->duration));
    return *this;
}

Tween &Tween::throwY(const Throw &glide) {
    addTrack(*_state, thrown(Property::Y, glide, _state->duration));
    return *this;
}

Tween &Tween::value(qreal start, qreal end, std::function<void(qreal)> apply) {
    auto track = towards(Property::Other, end);
    track.start = start;
    track.apply = std::move(apply);
    addTrack(*_state, std::move(track));
    return *this;
}

Tween &Tween::ease(Ease ease) {
    _state->ease = ease;
    return *this;
}

Tween &Tween::delay(Duration delay) {
    _state->startTime += delay;
    return *this;
}

Tween &Tween::ambient() {
    _state->ambient = true;
    return *this;
}

Tween &Tween::setProgress(Callback<> callback) {
    _state->progress = std::move(callback);
    return *this;
}

Tween &Tween::setCompletion(Callback<> callback) {
    _state->completion = std::move(callback);
    return *this;
}

void Tween::kill(const Node *node) {
    for (const auto &tween : running) {
        if (tween->node == node)
            tween->step = {};
    }
}

bool Tween::isRunning(const Node *node) {
    // An ended tween stays listed until the next sweep, so `step` is checked too.
    return std::ranges::any_of(running, [&](const auto &tween) { return tween->node == node && tween->step; });
}

bool Tween::isAnyRunning() {
    return std::ranges::any_of(running, [](const auto &tween) { return !tween->ambient && tween->step; });
}
