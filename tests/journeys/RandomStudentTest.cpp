// A student who does anything at all, while the network and the service fail now and then. To replay a run, or for a
// long one, give its seed and length:
//
//     QORIN_SEED=7 QORIN_STEPS=20000 journeys_tests --gtest_filter='*RandomStudent*/0'
//
// An odd seed begins logged in, an even one as a guest. QORIN_TRACE prints every step before it is taken.
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "platform/device/Module.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "standin/school/Pictures.h"
#include "support/AudioTwins.h"
#include "support/FakePhotos.h"
#include "support/Journey.h"

#include <random>

using standin::Fault;

namespace {

constexpr int kStepsInCi = 300;
constexpr auto kLongestLock = 90s;
constexpr auto kQuitQuestion = "确定退出？";

// A variable that is set but holds no number gives 0 and not the fallback, as Qt converts it so:
// QORIN_STEPS=abc would take no step.
int numberFromEnvironment(const char *name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// The seed fixes the device, the kind of start and every roll, so a run repeats only while the
// moves draw from _dice in the same order. Adding, removing or reordering a single draw gives each
// seed another run.
class RandomStudent : public Journey, public testing::WithParamInterface<int> {
protected:
    // A move's weight is its share in a hundred rolls, and its name is what the trace and a
    // failure print.
    struct Move {
        const char *name;
        int weight;
        void (RandomStudent::*make)();
    };

    RandomStudent() {
        Module::withhold("web");
        // Among the suite's own seeds, 1 to 4, just 3 runs as iOS.
        app.useDevice(seed % 3 == 0 ? Device::Profile::Ios : Device::Profile::Android, {270, 480});
    }

    // The engine's numbers are the same everywhere, which those of the standard distributions are not.
    int below(std::integral auto limit) { return int(_dice() % unsigned(limit)); }
    // The list must not be empty, since below(0) would divide by zero. Naming a choice twice
    // doubles its chance: one minute in suspend() comes up in two of six rolls.
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
    // Braces evaluate their parts from left to right, so x is drawn before y with every compiler.
    // Parentheses would leave that order open, and a seed could replay differently.
    QPointF anywhere() {
        return {qreal(below(int(Comm::designArea().width()))), qreal(below(int(Comm::designArea().height())))};
    }

    const Move &chooseMove() {
        static constexpr Move kMoves[] = {
            {"tap", 50, &RandomStudent::tap},
            {"leave", 6, &RandomStudent::leave},
            {"tap twice", 4, &RandomStudent::tapTwice},
            {"tap blindly", 4, &RandomStudent::tapBlindly},
            {"drag", 10, &RandomStudent::drag},
            {"pinch", 1, &RandomStudent::pinch},
            {"type", 8, &RandomStudent::type},
            {"key", 3, &RandomStudent::pressKey},
            {"back", 1, &RandomStudent::goBack},
            {"log in", 4, &RandomStudent::logIn},
            {"wait", 3, &RandomStudent::wait},
            {"suspend", 1, &RandomStudent::suspend},
            {"lose the link", 1, &RandomStudent::loseLink},
            {"break a request", 4, &RandomStudent::breakRequest},
        };
        // Takes weights off the roll until it falls below zero. A roll of 52 leaves 2 after "tap"
        // and -4 after "leave", so it leaves the screen. The weights add up to 100, so a change to
        // one needs another to make up for it.
        for (int roll = below(100); const auto &move : kMoves) {
            roll -= move.weight;
            if (roll < 0)
                return move;
        }
        // Not reached while the weights make 100. With a smaller sum, the rolls left over would
        // become taps.
        return kMoves[0];
    }

    // An alert counts as a way on even above a lock, because the next move can answer it.
    [[nodiscard]] bool canGoOn() {
        return app.waitUntil([] { return !LockScreenManager::isLocked() || AlertManager::isShowing(); }, kLongestLock);
    }

    // The environment wins over the parameter, so with QORIN_SEED set all instances would run the
    // same seed, and a replay needs just one. It must stay declared before _dice, which is seeded
    // from it.
    const int seed = numberFromEnvironment("QORIN_SEED", GetParam());

private:
    // The middle of something that listens to the finger, or shows a text, and that a touch there would reach.
    QPointF somethingTouchable() {
        std::vector<QPointF> points;
        for (const auto &node : stage().subtree()) {
            if (!node->hasListener(PointerEvent::Click) && !node->hasListener(PointerEvent::Press)
                && !dynamic_cast<TextField *>(node.get()) && node->name().isEmpty())
                continue;
            const auto area = node->shownArea(node->localBounds());
            if (area.isEmpty())
                continue;
            const auto *target = stage().targetAt(area.center());
            // A touch on a label often reaches the button around it, so a target that contains the
            // node counts too. The stage is excepted because it contains everything, and covered
            // nodes would pass as touchable.
            if (node->contains(target) || (target != &stage() && target->contains(node.get())))
                points.push_back(qorin::ViewSp->globalToLocal(area.center()));
        }
        // With nothing to touch, the finger goes to a random place, so a move is still made.
        return points.empty() ? anywhere() : points[below(points.size())];
    }

    void tap() {
        // The answer of the photo picker is set before the tap, as the tap itself may open it. One
        // time in four the student cancels.
        if (below(4) == 0)
            _photos.willCancel();
        else
            _photos.willChoose(_picture);
        app.tapAt(somethingTouchable());
    }

    // The second tap comes before the app has finished with the first.
    void tapTwice() {
        const auto first = somethingTouchable();
        const auto second = below(2) == 0 ? first : somethingTouchable();
        app.press(first);
        app.release();
        Clock::advance(oneOf({0ms, 50ms, 200ms}));
        app.tapAt(second);
    }

    void leave() { app.tapAt({60, 75}); } // the back button's place

    void tapBlindly() { app.tapAt(anywhere()); }

    void drag() {
        const auto from = anywhere();
        // The last choice ends at a random point of the screen, since adding it to the start
        // cancels the start. The fixed ones may run past the edge.
        const auto way = oneOf<QPointF>({{0, 600}, {0, -600}, {700, 0}, {-700, 0}, anywhere() - from});
        app.drag(from, from + way, oneOf({80ms, 400ms}));
    }

    void pinch() {
        const auto centre = anywhere();
        app.pinch(centre, oneOf({-3, 3}));
    }

    void type() {
        // Without a focused box there is nowhere to type, and the move becomes a tap.
        const auto *field = stage().focus();
        if (!field)
            return tap();
        if (field->isPassword())
            return app.type(oneOf<QString>({sample::student.password, sample::student.payPassword, "Fresh9word", "1"}));
        // Among these are markup, a %1 that QString::arg would replace, a character that takes two
        // QChars and a text of sixty characters.
        app.type(oneOf<QString>({"5", "分数", "王", " ", "13800000009", sample::student.account, "<b>&\"'%1\\",
                                 "~#^#@#", "😀", "../x", QString(60, u'长')}));
    }

    void pressKey() {
        app.key(oneOf({Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home, Qt::Key_Tab}));
    }

    void goBack() {
        app.backKey();
        // Declining the question keeps the app running for the steps to come.
        if (app.shows(kQuitQuestion) && canGoOn())
            app.tap("取消");
    }

    // Chance alone would never get past the form.
    void logIn() {
        if (app.screen() != "LoginView" || AlertManager::isShowing() || !app.shows("登 录"))
            return tap();
        const auto account = oneOf({sample::student.id, sample::student.id, sample::freshStudent.id});
        // The password comes from the service's record and not from the sample, so it still fits
        // if an earlier move has changed it.
        const auto &student = *service.school().student(account);
        for (const auto &node : ViewManager::top()->subtree()) {
            if (auto *const field = dynamic_cast<InputField *>(node.get())) {
                stage().setFocus(field);
                // Selecting all makes the typed text replace what the box held.
                app.key(Qt::Key_A, Qt::ControlModifier);
                if (stage().focus())
                    app.type(field->isPassword() ? student.password : student.account);
            }
        }
        app.key(Qt::Key_Return);
    }

    void wait() { app.advance(oneOf({1s, 3s, 8s})); }

    void suspend() {
        stage().dispatch(Stage::Deactivate);
        // The wall clock moves between the two events, so the app finds the time changed when it
        // wakes, once in six by two minutes backwards.
        Clock::shiftWall(oneOf<Duration>({5s, 1min, 1min, 10min, 50min, -2min}));
        sample::keepClassOpen(service.school());
        stage().dispatch(Stage::Activate);
        app.settle();
    }

    void loseLink() {
        if (below(2) == 0) {
            service.link().drop();
            return app.settle();
        }
        // The other kind of loss: the service is down for the length of one tap.
        service.stop();
        tap();
        service.start();
    }

    void breakRequest() {
        service.clearFaults();
        // Harmless entries go ahead of the fault and use up that many requests: with 2 spared, the
        // third one breaks. Older faults are cleared first, or they would shift the count.
        if (const int spared = below(4); spared > 0)
            service.failNext({}, Fault::none(), spared);
        service.failNext(
            oneOf({Fault::drop(), Fault::loseReply(), Fault::delay(2s), Fault::delay(12s), Fault::refuse(),
                   Fault::garble(), Fault::empty(), Fault::answer(Value::record()), Fault::expireSession()}));
    }

    std::mt19937 _dice{unsigned(seed)};
    AudioTwins _sound;
    FakePhotos _photos;
    const QImage _picture = Images::decode(standin::answerSheetPicture()).scaledToWidth(200);
};

TEST_P(RandomStudent, NeverBreaksTheAppOrIsLockedOut) {
    const int steps = numberFromEnvironment("QORIN_STEPS", kStepsInCi);
    std::cout << "QORIN_SEED=" << seed << " QORIN_STEPS=" << steps << std::endl; // first, in case of a crash
    if (seed % 2 == 0)
        app.startAsGuest();
    else
        app.logIn(sample::student);

    for (int step = 1; step <= steps; ++step) {
        const auto &move = chooseMove();
        // Put together before the move, while the screen it starts from is still the current one.
        const auto what = QString("seed %1, step %2: %3 on %4").arg(seed).arg(step).arg(move.name, app.screen());
        if (qEnvironmentVariableIsSet("QORIN_TRACE"))
            std::cout
                << (what + ": " + app.texts().join('|').right(80) + " after " + service.order().join(' ')).toStdString()
                << std::endl;
        // Emptied after the trace, which prints the requests of the step before.
        service.clearLog();
        SCOPED_TRACE(what.toStdString());
        (this->*move.make)();
        ASSERT_TRUE(canGoOn()) << "the lock never lifts";
        ASSERT_THAT(service.malformed(), testing::IsEmpty());
        // A failed EXPECT inside a helper does not stop a test by itself. This ends the run at the
        // step that caused it.
        ASSERT_FALSE(HasFailure());
    }
    if (LockScreenManager::isLocked()) // beneath an alert
        app.expectLockAtEnd();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStudent, testing::Values(1, 2, 3, 4));

} // namespace
