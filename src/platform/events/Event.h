// A notice with a free text as its type. `ParamEvent` is the one that carries a value.
#pragma once

#include "platform/data/Value.h"

#include <QString>

class EventDispatcher;

class Event {
public:
    enum class Phase { Capture, Target, Bubble };

    explicit Event(QString type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
    Event(const Event &) = default;
    Event &operator=(const Event &) = default;
    virtual ~Event() = default;

    [[nodiscard]] const QString &type() const { return _type; }
    [[nodiscard]] bool bubbles() const { return _bubbles; }
    [[nodiscard]] Phase phase() const { return _route.phase; }
    // Where the event was dispatched, and whose listeners are hearing it now.
    [[nodiscard]] EventDispatcher *target() const { return _route.target; }
    [[nodiscard]] EventDispatcher *currentTarget() const { return _route.currentTarget; }

    // The remaining listeners of the current node still hear the event; no later node does.
    void stopPropagation() { _route.stopped = true; }
    // Nobody else hears the event.
    void stopImmediately() { _route.stopped = _route.silenced = true; }
    // Tells the platform not to act on the event itself, as it would on the back key.
    void consume() { _consumed = true; }
    [[nodiscard]] bool isConsumed() const { return _consumed; }

    // The form for logs. It never holds a payload's content, which may be a token or a password.
    [[nodiscard]] virtual QString toString() const;

private:
    friend class EventDispatcher;

    struct Route {
        EventDispatcher *target = nullptr;
        EventDispatcher *currentTarget = nullptr;
        Phase phase = Phase::Target;
        bool stopped = false;
        bool silenced = false;
    };

    QString _type;
    bool _bubbles = false;
    bool _consumed = false;
    Route _route;
};

class ParamEvent : public Event {
public:
    ParamEvent(QString type, Value data) : Event(std::move(type)), _data(std::move(data)) {}

    [[nodiscard]] QString toString() const override;

    Value _data;
};
