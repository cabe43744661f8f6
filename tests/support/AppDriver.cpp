/*
 * Turns the calls of a test into Qt events for the app's window and reads results back from the
 * stage's node tree. A tap looks for visible nodes, picks one that the pointer can reach, sends a
 * press and a release there, and settles. Settling alternates between draining real work, such as
 * requests, and moving the frozen clock on, until neither has anything left to do. Positions come
 * in as design units and become pixels just before an event is sent.
 */
#include "support/AppDriver.h"

#include "app/App.h"
#include "core/base/AppConfig.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/shell/GuideWindow.h"
#include "core/shell/LockScreenManager.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/events/Async.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QWidget>
#include <QtEvents>

#include <ranges>

namespace {

// Pauses up to this length are waited out by settle(); longer ones are left running, so a test has
// to pass them with advance().
constexpr auto kLongestPause = 500ms;
constexpr auto kLongestSettle = 10s;
constexpr auto kTimeStep = 100ms;
constexpr int kMostScrolls = 60;

QtMessageHandler formerHandler = nullptr;
QMutex logMutex; // any thread may log
QStringList loggedMessages;

void keep(const QString &message) {
    const QMutexLocker lock(&logMutex);
    loggedMessages << message;
}

void failOnMissingResource(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Kept before it is sorted, so log() also holds the messages that become failures and those
    // that are not printed.
    keep(message);
    if (message.startsWith("Unknown text key") || message.startsWith("Missing picture")
        || message.startsWith("Unknown screen"))
        ADD_FAILURE() << message.toStdString();
    else if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        formerHandler(type, context, message);
}

void fail(AppDriver::Caller caller, const QString &message) {
    ADD_FAILURE_AT(caller.file_name(), int(caller.line())) << message.toStdString();
}

QPointF toPixels(QPointF position) {
    return qorin::ViewSp->localToGlobal(position);
}

// The middle of what can be seen of a part of a node.
std::optional<QPointF> visiblePoint(const Node &node, const QRectF &local) {
    // An area under one pixel wide or high counts as hidden, and so does one whose centre is
    // covered, even if its edges can be seen.
    const auto area = node.shownArea(local);
    if (area.width() < 1 || area.height() < 1 || node.isCoveredAt(area.center()))
        return std::nullopt;
    return area.center();
}

// The screen, bar or pop-up that a node is part of.
const Node *rootOf(const Node *node) {
    // The climb stops just below one of these layers or the stage, so two nodes of the same pop-up
    // give the same root, while a screen and a pop-up over it give different ones.
    const auto layers = {qorin::ViewSp, qorin::InputSp, qorin::NavSp, qorin::SwapSp, qorin::PopSp};
    while (node->parent() && node->parent() != &stage() && std::ranges::count(layers, node->parent()) == 0)
        node = node->parent();
    return node;
}

// A tap on a label reaches some node around or beneath it, never another screen, a mask or a dim laid over it.
bool isWithinReach(const Ref<Node> &node, QPointF pixel) {
    auto *const target = stage().targetAt(pixel);
    if (target == &stage())
        return false;
    // An input field is accepted wherever it stands in the tree, since a placeholder label need
    // not be an ancestor or a child of the field that takes the tap.
    if (node->contains(target) || target->contains(node.get()) || dynamic_cast<InputField *>(target))
        return true;
    if (rootOf(target) != rootOf(node.get()))
        return false;
    // What remains is a target on the same screen that is no relative of the label. A small one
    // passes. One that takes more than half of the stage passes only if it comes before the label
    // in the tree, and so lies beneath it; a later one is a mask. On a stage of 540 × 960, which
    // is 518400 pixels, a target of 540 × 500 is large and one of 540 × 400 is not.
    const auto order = stage().subtree();
    const auto extent = target->globalTransform().mapRect(target->localBounds());
    const bool isLarge = 2 * extent.width() * extent.height() > stage().size().width() * stage().size().height();
    return !isLarge || std::ranges::find(order, target->ref()) < std::ranges::find(order, node);
}

} // namespace

AppDriver::AppDriver(std::function<int()> excusedWork) : _excusedWork(std::move(excusedWork)) {
    if (qorin::ViewSp)
        qFatal("The app starts once in a process: run the tests through CTest, or one at a time with --gtest_filter.");
    formerHandler = qInstallMessageHandler(failOnMissingResource);
    // Width and height are the first and last parts, so "720x1280" gives 720 by 1280, and a lone
    // "600" gives a square.
    const auto size = qEnvironmentVariable("QORIN_SCREEN", "540x960").split('x');
    useDevice(qgetenv("QORIN_DEVICE") == "ios" ? Device::Profile::Ios : Device::Profile::Android,
              {size.first().toInt(), size.last().toInt()});
}

AppDriver::~AppDriver() {
    // Checked before the question about failures below, so that a wrong lock also gets its
    // picture.
    EXPECT_EQ(LockScreenManager::isLocked(), _lockExpected) << "the input lock at the end of the test";
    const auto *test = testing::UnitTest::GetInstance()->current_test_info();
    if (qorin::ViewSp && test && testing::Test::HasFailure())
        shot(QString("failed/") + test->name());
    // Put back last, so that messages logged while the picture is taken are still kept.
    qInstallMessageHandler(formerHandler);
}

void AppDriver::useDevice(Device::Profile profile, QSize screen) {
    Device::configure(profile, screen);
}

void AppDriver::start() {
    EXPECT_EQ(AppConfig::load(), std::nullopt);
    App::start();
    settle();
}

void AppDriver::startEmpty() {
    EXPECT_EQ(AppConfig::load(), std::nullopt);
    App::prepare();
    BitMapDataManager::Init(GuideWindow::pictures());
    LanguageManager::Init();
    settle();
}

void AppDriver::swapTo(const QString &modName, Value param) {
    ViewManager::SwapView(modName, std::move(param));
    settle();
}

void AppDriver::push(const QString &modName, Value param) {
    ViewManager::AddView(modName, std::move(param));
    settle();
}

// Looking.

std::vector<AppDriver::Sighting> AppDriver::sightings() const {
    std::vector<Sighting> found;
    for (const auto &node : stage().subtree()) {
        const auto *label = dynamic_cast<const TextField *>(node.get());
        if (!label || label->shownText().text.isEmpty())
            continue;
        if (const auto point = visiblePoint(*label, label->textArea()))
            found.push_back({node, label->shownText().text, *point});
    }
    return found;
}

std::vector<AppDriver::Sighting> AppDriver::matching(const QString &text) const {
    auto found = sightings();
    std::erase_if(found, [&](const Sighting &each) { return !each.text.contains(text); });
    // False sorts before true, so exact matches lead: for "OK", a label "OK" at the bottom comes
    // before "OK, next" at the top. Heights are rounded so that labels in one row, say at 100.2
    // and 99.8, are ordered from left to right.
    std::ranges::stable_sort(found, {}, [&](const Sighting &each) {
        return std::tuple(each.text != text, qRound(each.point.y()), each.point.x());
    });
    return found;
}

std::vector<AppDriver::Sighting> AppDriver::named(const QString &name) const {
    std::vector<Sighting> found;
    for (const auto &node : stage().subtree()) {
        if (const auto point = node->name() == name ? visiblePoint(*node, node->localBounds()) : std::nullopt)
            found.push_back({node, name, *point});
    }
    std::ranges::stable_sort(found, {},
                             [](const Sighting &each) { return std::pair(qRound(each.point.y()), each.point.x()); });
    return found;
}

testing::AssertionResult AppDriver::shows(const QString &text) const {
    return testing::AssertionResult(!matching(text).empty())
           << screen().toStdString() << " shows: " << texts().join(" | ").toStdString();
}

QStringList AppDriver::texts() const {
    QStringList all;
    for (const auto &each : sightings())
        all << each.text;
    return all;
}

QPointF AppDriver::positionOf(const QString &text, Caller caller) const {
    const auto found = matching(text);
    if (found.empty())
        fail(caller, "\"" + text + "\" is not shown");
    // The failure does not stop the test, so the caller goes on with the point (0, 0).
    return found.empty() ? QPointF() : qorin::ViewSp->globalToLocal(found.front().point);
}

QRgb AppDriver::colorAt(QPointF position) const {
    // The mask drops the alpha byte: opaque red, 0xffff0000, comes back as 0xff0000, and that is
    // the form to compare with.
    return stage().grab().pixel(toPixels(position).toPoint()) & RGB_MASK;
}

QString AppDriver::screen() const {
    return ViewManager::top() ? ViewManager::top()->name() : QString();
}

QStringList AppDriver::screens() const {
    QStringList names;
    for (const auto *view : ViewManager::stack())
        names << view->name();
    return names;
}

QStringList AppDriver::log() const {
    const QMutexLocker lock(&logMutex);
    return loggedMessages;
}

void AppDriver::shot(const QString &name) {
    const auto folder = qEnvironmentVariable("QORIN_SHOTS", QCoreApplication::applicationDirPath() + "/../shots");
    const auto path = QDir(folder).absoluteFilePath(name + ".png");
    // A name may hold folders, as "failed/" does in the destructor, and saving an image does not
    // create them.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(stage().grab().save(path));
}

// The finger.

void AppDriver::tapNth(const QString &text, int nth, Caller caller) {
    tapOne(matching(text), nth, text, caller);
}

void AppDriver::tapNamed(const QString &name, int nth, Caller caller) {
    tapOne(named(name), nth, name, caller);
}

void AppDriver::tapNode(const Node &node, Caller caller) {
    std::vector<Sighting> found;
    if (const auto point = visiblePoint(node, node.localBounds()))
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): a tap reaches the node as the app holds it
        found.push_back({const_cast<Node &>(node).ref(), {}, *point});
    tapOne(found, 0, "the node", caller);
}

void AppDriver::tapOne(const std::vector<Sighting> &candidates, int nth, const QString &what, Caller caller) {
    for (const auto &each : candidates) {
        // The count drops only for candidates within reach, so `nth` skips the covered ones. With
        // three matches of which the first is masked, an `nth` of 1 taps the third.
        if (isWithinReach(each.node, each.point) && nth-- == 0)
            return tapAt(qorin::ViewSp->globalToLocal(each.point));
    }
    // An `nth` beyond the last reachable match also ends here, and is reported as locked or out of
    // reach.
    const auto *reason = candidates.empty()              ? "is not shown"
                         : LockScreenManager::isLocked() ? "is under the input lock"
                                                         : "is out of reach";
    fail(caller, QString("Cannot tap \"%1\": it %2. %3 shows: %4").arg(what, reason, screen(), texts().join(" | ")));
}

void AppDriver::tapAt(QPointF position) {
    press(position);
    release();
    settle();
}

void AppDriver::doubleTapAt(QPointF position) {
    press(position);
    release();
    // Nothing settles between the two taps, because settling may move the clock on and pull them
    // apart.
    sendMouse(QEvent::MouseButtonDblClick, toPixels(position));
    release();
    settle();
}

void AppDriver::drag(QPointF from, QPointF to, Duration time) {
    press(from);
    moveTo(to, time);
    release();
    settle();
}

void AppDriver::press(QPointF position) {
    sendMouse(QEvent::MouseButtonPress, toPixels(position));
}

void AppDriver::moveTo(QPointF position, Duration time) {
    // Fixed before the loop, since each sendMouse() below changes _finger. The path starts where
    // the last event left the finger.
    const QLineF path(_finger, toPixels(position));
    // One move per frame, and at least one however short the time is. Two and a half frames give
    // two moves, to the middle and to the end.
    const auto steps = std::max<qint64>(time / Tween::kFrame, 1);
    for (qint64 step = 1; step <= steps; ++step) {
        // The clock moves before the event, so each move happens at a later time than the one
        // before, and the app sees a speed.
        Clock::advance(time / steps);
        sendMouse(QEvent::MouseMove, path.pointAt(qreal(step) / qreal(steps)));
    }
}

void AppDriver::release() {
    sendMouse(QEvent::MouseButtonRelease, _finger);
}

void AppDriver::pinch(QPointF centre, int notches) {
    // Qt counts 120 for one notch of a wheel, so two notches send 240 and a negative number turns
    // the wheel the other way.
    QWheelEvent event(toPixels(centre), toPixels(centre), {}, {0, 120 * notches}, {}, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(stage().window(), &event);
    settle();
}

void AppDriver::scrollTo(const QString &text, Caller caller) {
    const auto area = Comm::designArea();
    const QPointF from(area.center().x(), area.height() * 0.7);
    // The text is looked for before each drag, so nothing moves if it already shows. In an area
    // 960 high, a drag goes from 672 up to 384.
    for (int i = 0; i < kMostScrolls && matching(text).empty(); ++i) {
        press(from);
        moveTo(from - QPointF(0, area.height() * 0.3), 300ms);
        moveTo(from - QPointF(0, area.height() * 0.3 + 1), 500ms); // rests, so that the list does not glide on
        release();
        settle();
    }
    if (matching(text).empty())
        fail(caller, "\"" + text + "\" never scrolled into view");
}

void AppDriver::sendMouse(QEvent::Type type, QPointF pixel) {
    _finger = pixel;
    // Qt's convention: a move names no button of its own but reports the left one as held, while a
    // release names the left one and reports none as held.
    QMouseEvent event(type, pixel, pixel, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(stage().window(), &event);
}

// The keyboard.

void AppDriver::type(const QString &text, Caller caller) {
    if (!stage().focus())
        return fail(caller, "Cannot type: no field has the focus");
    // Going by code points keeps a character that takes two UTF-16 units, such as an emoji, in one
    // piece.
    for (const char32_t code : text.toUcs4()) {
        const auto character = QString::fromUcs4(&code, 1);
        QKeyEvent key(QEvent::KeyPress, code == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, character);
        QInputMethodEvent composed;
        composed.setCommitString(character);
        // ASCII goes as key presses and the rest as text committed by an input method, so "a你"
        // sends one of each. The cast gives both branches a common type.
        QApplication::sendEvent(stage().window(), code < 128 ? static_cast<QEvent *>(&key) : &composed);
    }
    settle();
}

void AppDriver::fill(const QString &label, const QString &text, Caller caller) {
    tap(label, caller);
    // Selecting everything first lets one Backspace empty the field, so an empty `text` leaves it
    // blank.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text, caller);
}

void AppDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(stage().window(), &event);
    settle();
}

// Time.

// Loopback delivers at once, so a loop with nothing to do and no work pending has also read all that was sent.
void AppDriver::drainWork() {
    const auto isDone = [this] { return PendingWork::count() <= (_excusedWork ? _excusedWork() : 0); };
    // Three turns in a row must handle no event. Busy, quiet, quiet, busy, quiet, quiet, quiet
    // makes seven turns. The cap of 200 ends the loop for an app that always has events.
    for (int quietTurns = 0, turns = 0; quietTurns < 3 && turns < 200; ++turns) {
        if (!runUntil(isDone, 60s))
            qFatal("Some request or decoder never finished.");
        quietTurns = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents) ? 0 : quietTurns + 1;
    }
    // The last turns may have started new work, which needs the same wait.
    if (!isDone())
        drainWork();
}

void AppDriver::settle() {
    // Measured on the frozen clock, so an endless animation costs at most about ten seconds of app
    // time and cannot hang the test.
    const auto end = Clock::now() + kLongestSettle;
    drainWork();
    while ((Tween::isAnyRunning() || Timer::isPausing(kLongestPause)) && Clock::now() < end) {
        Clock::advance(3 * Tween::kFrame);
        drainWork();
    }
}

void AppDriver::advance(Duration time) {
    // Small steps let answers arrive on the way: 250 ms pass as 100, 100 and 50. Settling
    // afterwards can add more time.
    for (const auto end = Clock::now() + time; Clock::now() < end; drainWork())
        Clock::advance(std::min(kTimeStep, end - Clock::now()));
    settle();
}

testing::AssertionResult AppDriver::waitFor(const QString &text, Duration limit) {
    // After a timeout, shows() supplies the failure text with all that is visible.
    return waitUntil([&] { return !matching(text).empty(); }, limit) ? testing::AssertionSuccess() : shows(text);
}

bool AppDriver::waitUntil(const std::function<bool()> &condition, Duration limit) {
    // The condition is tested before any time passes, so a limit of zero still tests it once.
    for (const auto end = Clock::now() + limit; !condition(); advance(kTimeStep)) {
        if (Clock::now() >= end)
            return false;
    }
    return true;
}
