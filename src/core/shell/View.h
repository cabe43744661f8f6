// The base of every screen. A screen has a static `ModName`, is made by `ViewManager` from that name and one parameter
// record, and lives like this:
//
//     constructor   keep the parameters
//     init          build, start loading, and call `complate()` as soon as there is something to show
//     entered       the entrance has ended
//     revealed      a screen that lay on top has been removed
//     destory       the screen is gone: the listeners, timers, tweens and requests of all its nodes end here
#pragma once

#include "core/base/StyleConfig.h"
#include "core/shell/StripRules.h"
#include "platform/display/Node.h"

class View : public Node {
public:
    static constexpr auto READY = "ready";
    static constexpr auto COMPLATE = "complate";

    // Undefined when the opener passed none.
    [[nodiscard]] const Value &param() const { return _param; }
    // Whether this is the screen on show.
    [[nodiscard]] bool isOnTop() const;

    // An override of `init` calls the base first; one of `destory` calls it last.
    virtual void init();
    virtual void entered() {}
    virtual void revealed() {}
    virtual void destory();

    // What the iOS status bar needs to know of this screen.
    [[nodiscard]] virtual StripHints stripHints() const { return {}; }

protected:
    View(QString modName, Value param);

    // Lets the entrance begin. Calling it again does nothing.
    void complate();
    // Slides the screen out.
    void close();
    // The same, back to a tab: the tab bar shows at once and stays.
    void closeToBar();
    // An opaque ground over the whole design area, which also keeps touches from the screens beneath.
    void drawBackground(QRgb color = StyleConfig::C6, Qt::Orientation longSide = Qt::Vertical);

private:
    Value _param;
    bool _complated = false;
};

// The notices of the handshake say which screen they are about.
class ViewEvent : public Event {
public:
    ViewEvent(QString type, View *about) : Event(std::move(type)), view(about) {}

    View *view;
};
