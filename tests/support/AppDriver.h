// Drives the real app as a student would: it sends pointer and key events to the window and finds things by what they
// show. Time is frozen, and after every action the driver waits, without sleeping, until the app has come to rest.
// Positions are design units of the current orientation.
#pragma once

#include "core/shell/ViewManager.h"
#include "platform/device/Device.h"
#include "platform/events/Clock.h"
#include "support/Loop.h"

#include <QEvent>
#include <gmock/gmock.h>

#include <source_location>

class AppDriver {
public:
    using Caller = std::source_location;

    // Monday, 15 March 2027, 10:00 in China.
    static constexpr double kStartTime = 1'805'076'000'000;

    // `excusedWork` counts the requests that the service is holding back on purpose.
    explicit AppDriver(std::function<int()> excusedWork = {});
    // Fails the test on an unknown text key or screen, a missing picture, or a lock that is still on.
    ~AppDriver();
    AppDriver(const AppDriver &) = delete;
    AppDriver &operator=(const AppDriver &) = delete;

    // Before the start only. The default is Android at 540 × 960, or what QORIN_DEVICE and QORIN_SCREEN say.
    void useDevice(Device::Profile profile, QSize screen);
    // The same on the screen that the run asked for, for a test about one system but not about one size.
    void useDevice(Device::Profile profile) { useDevice(profile, Device::screenSize()); }
    // The real start. It returns with the splash showing and everything loaded.
    void start();
    // The layers, pictures and texts without any screen, for tests that bring their own.
    void startEmpty();

    // Opens a screen by name.
    void swapTo(const QString &modName, Value param = {});
    void push(const QString &modName, Value param = {});

    // A text matches a label that equals it or, failing that, contains it; of several, the uppermost and then the first
    // on screen, or the `nth`. These fail when the target is hidden, covered or under the input lock.
    void tap(const QString &text, Caller caller = Caller::current()) { tapNth(text, 0, caller); }
    void tapNth(const QString &text, int nth, Caller caller = Caller::current());
    // By `Node::name`, for what has no text. The back button is "back".
    void tapNamed(const QString &name, int nth = 0, Caller caller = Caller::current());
    void tapNode(const Node &node, Caller caller = Caller::current());
    void tapAt(QPointF position);
    void doubleTapAt(QPointF position);

    // A whole gesture, and its steps. The steps do not wait for the app.
    void drag(QPointF from, QPointF to, Duration time = 400ms);
    void press(QPointF position);
    void moveTo(QPointF position, Duration time = 100ms);
    void release();
    void pinch(QPointF centre, int notches);
    // Drags upwards until the text shows.
    void scrollTo(const QString &text, Caller caller = Caller::current());

    // Types into the focused field. `fill` first taps a text, such as a placeholder, and replaces the field's content.
    void type(const QString &text, Caller caller = Caller::current());
    void fill(const QString &label, const QString &text, Caller caller = Caller::current());
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void backKey() { key(Qt::Key_Escape); }

    // Whether a label that is visible on screen contains the text.
    [[nodiscard]] testing::AssertionResult shows(const QString &text) const;
    [[nodiscard]] bool showsNamed(const QString &name) const { return !named(name).empty(); }
    // All visible texts, in painting order.
    [[nodiscard]] QStringList texts() const;
    // The centre of a visible text.
    [[nodiscard]] QPointF positionOf(const QString &text, Caller caller = Caller::current()) const;
    [[nodiscard]] QRgb colorAt(QPointF position) const;
    // The name of the screen on show, and those of the whole stack.
    [[nodiscard]] QString screen() const;
    [[nodiscard]] QStringList screens() const;
    // Every message that has been logged.
    [[nodiscard]] QStringList log() const;

    // Waits for requests, decoders, animations and pauses of up to half a second. Toasts stay.
    void settle();
    // Lets time pass, with the service answering on the way, then settles.
    void advance(Duration time);
    // Lets time pass until the text shows or the condition holds.
    [[nodiscard]] testing::AssertionResult waitFor(const QString &text, Duration limit = 20s);
    [[nodiscard]] bool waitUntil(const std::function<bool()> &condition, Duration limit = 20s);

    // Writes what the window shows to NAME.png in the folder "shots" of the build tree, or in QORIN_SHOTS.
    void shot(const QString &name);
    // For a test that ends, on purpose, with input locked.
    void expectLockAtEnd() { _lockExpected = true; }

private:
    struct Sighting {
        Ref<Node> node;
        QString text;
        QPointF point; // pixels
    };

    [[nodiscard]] std::vector<Sighting> sightings() const;
    [[nodiscard]] std::vector<Sighting> matching(const QString &text) const;
    [[nodiscard]] std::vector<Sighting> named(const QString &name) const;
    void tapOne(const std::vector<Sighting> &candidates, int nth, const QString &what, Caller caller);
    void sendMouse(QEvent::Type type, QPointF pixel);
    void drainWork();

    std::function<int()> _excusedWork;
    QPointF _finger; // pixels
    bool _lockExpected = false;
};
