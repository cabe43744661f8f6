/*
 * Runs the screens' entrances and exits over two layers: a screen enters on `SwapSp` and rests on
 * `ViewSp`, whose children are the stack, bottom first. `open` locks input and adds the screen;
 * its ready notice triggers `init`, its complete notice the motion, and the end of that calls
 * `finishSwap` or `finishPush`. A swap replaces the whole stack, a push adds to it. Removal works
 * on resting screens alone and ends in `finishRemoval`.
 */
#include "core/shell/ViewManager.h"

#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

#include <QDebug>
#include <QSet>

EventDispatcher ViewManager::Dis;

namespace {

using namespace ViewManager;

constexpr auto kSlideTime = 300ms;
constexpr auto kLoginSwapTime = 200ms;
constexpr QPointF kRight{qorin::AppWidth, 0};
constexpr QPointF kRightInLandscape{qorin::AppHeight, 0};
constexpr QPointF kBelow{0, qorin::AppHeight};

const QStringList kTabRoots{"LessonView",        "SearchTeacherView",        "ClassView",        "InfoView",
                            "NoLoginLessonView", "NoLoginSearchTeacherView", "NoLoginClassView", "NoLoginInfoView"};

// Where an entrance starts; none at all without a duration.
struct Motion {
    Duration duration{};
    QPointF from;
    qreal alpha = 1;
};

QHash<QString, Factory> factories;
// Weak, so that remembering the last swapped screen does not keep it alive.
std::weak_ptr<View> swapped;
// Guards against a second removal while the first is still sliding or waiting. `destroy` takes the
// entry out, so no dead pointer stays behind.
QSet<const View *> leaving;
Owner handshakes; // of the screens that are entering; a swap abandons them all

std::vector<View *> viewsOf(const Node *layer) {
    std::vector<View *> views;
    for (const auto &child : layer->children())
        views.push_back(static_cast<View *>(child.get()));
    return views;
}

// Serves both the push and the slide out, so a pushed screen leaves the way it came.
QPointF offScreen(const View &view) {
    return view.name() == "LoginView" ? kBelow : view.name() == "UserListView" ? kRightInLandscape : kRight;
}

Motion swapMotion(const View &view) {
    if (kTabRoots.contains(view.name()))
        return {kSlideTime, {}, 0};
    if (view.name() == "StartView" || (view.name() == "LoginView" && stack().empty()))
        return {};
    if (view.name() != "LoginView")
        return {kSlideTime, kRight};
    // The stack has a front here: a `LoginView` over an empty stack has already returned above.
    const auto &bottom = stack().front()->name();
    return {kLoginSwapTime, bottom == "RegView" || bottom == "FindPasswordAccountView" ? kRight : kBelow};
}

Motion pushMotion(const View &view, Entrance entrance) {
    if (entrance == Entrance::AtOnce || view.name() == "IMImgView" || view.name() == "CompanyMapView")
        return {};
    return {kSlideTime, offScreen(view)};
}

void destroy(View &view) {
    // Leaving the parent may drop the last reference, and `destory` still has to run after that.
    CallScope::keep(view.ref());
    leaving.remove(&view);
    view.removeFromParent();
    view.destory();
}

void destroyAll(const Node *layer) {
    const auto views = layer->children();
    for (const auto &view : views) {
        if (view->parent() == layer) // an earlier one's `destory` may have removed it
            destroy(static_cast<View &>(*view));
    }
}

// The screen waits where its entrance starts, so that nothing half built is seen.
void open(const Ref<View> &view, const Motion &motion, void (*finish)(View &)) {
    const CallScope scope;
    stage().setFocus(nullptr);
    LockScreenManager::Lock(false);
    view->setPos(motion.from);
    view->setAlpha(motion.alpha);

    // `Dis` carries the notices of all screens, hence the comparison. Wrapping the action in
    // `handshakes` lets a later swap silence it.
    const auto step = [&](const QString &type, auto action) {
        Dis.on(type, view.get(), [screen = view.get(), action = Callback<>(&handshakes, action)](ViewEvent &event) {
            if (event.view == screen)
                action();
        });
    };
    step(View::READY, [screen = view.get()] { screen->init(); });
    step(View::COMPLATE, [screen = view.get(), duration = motion.duration, finish] {
        if (duration == 0ms)
            finish(*screen);
        else
            Tween::to(screen, duration).pos({}).alpha(1).then(&handshakes, [screen, finish] { finish(*screen); });
    });
    // Comes last: reaching the stage makes the screen send its ready notice, and both listeners
    // must be in place by then.
    qorin::SwapSp->addChild(view);
}

void arrive(View &view, const QString &notice) {
    view.entered();
    Dis.dispatch(ViewEvent(notice, &view));
}

// The order matters. The old stack goes before the new screen is adopted, or it would be destroyed
// along with it. Clearing `SwapSp` afterwards removes the entrances that this swap abandoned, and
// also `StartView`, which is never adopted and sends no `SWAP_COMPLATE`.
void finishSwap(View &view) {
    LockScreenManager::UnLock();
    destroyAll(qorin::ViewSp);
    const bool isKept = view.name() != "StartView";
    if (isKept)
        qorin::ViewSp->adopt(view.ref());
    destroyAll(qorin::SwapSp);
    if (isKept)
        arrive(view, SWAP_COMPLATE);
}

void finishPush(View &view) {
    // Unlocks before `arrive`, so that a lock taken in `entered` or by a listener survives.
    LockScreenManager::UnLock();
    qorin::ViewSp->adopt(view.ref());
    arrive(view, ADD_COMPLATE);
}

void finishRemoval(View &view) {
    const CallScope scope;
    // Must be asked before `destroy` takes the view off the stack. A screen beneath that is itself
    // leaving is not told: in A, B, C with B already sliding out, the end of C skips B, and the
    // end of B then reveals A.
    const bool wasOnTop = view.isOnTop();
    destroy(view);
    if (auto *const beneath = top(); wasOnTop && beneath && !leaving.contains(beneath))
        beneath->revealed();
    Dis.dispatch(ViewEvent(REMOVE_COMPLATE, &view));
}

Ref<View> create(const QString &modName, Value param) {
    if (isRegistered(modName))
        return factories.value(modName)(std::move(param));
    qWarning() << "Unknown screen" << modName;
    return nullptr;
}

} // namespace

void ViewManager::registerView(const QString &modName, const Factory &factory) {
    factories.insert(modName, factory);
}

bool ViewManager::isRegistered(const QString &modName) {
    return factories.contains(modName);
}

void ViewManager::SwapView(const QString &modName, Value param) {
    const auto view = create(modName, std::move(param));
    if (!view)
        return;
    // Comes after the null check, so an unknown name leaves a running entrance alone, and before
    // `open`, whose own callbacks it would otherwise cancel. The abandoned entrances never unlock,
    // but locks are not counted, so the swap's one `UnLock` is enough.
    handshakes.cancelCallbacks();
    swapped = view;
    open(view, swapMotion(*view), finishSwap);
}

void ViewManager::AddView(const QString &modName, Value param, Entrance entrance) {
    if (const auto view = create(modName, std::move(param)))
        open(view, pushMotion(*view, entrance), finishPush);
}

void ViewManager::removeView(View *view, Exit exit) {
    // Ignores a screen that is still entering, since it is not on `ViewSp` yet.
    if (qorin::ViewSp->indexOf(view) < 0 || leaving.contains(view))
        return;
    leaving.insert(view);
    const auto finish = [view] { finishRemoval(*view); };
    if (exit == Exit::SlideOut) {
        // The strip follows the visible screen only. `onSlideOut` needs the stack with this view
        // still on it.
        if (view->isOnTop())
            StripRules::apply(StripRules::onSlideOut(stack()));
        view->setChildrenTakeInput(false); // nothing may be started from a screen that is about to go
        Tween::to(view, kSlideTime).pos(offScreen(*view)).then(view, finish);
        return;
    }
    if (view->name() == "CompanyMapView")
        StripRules::apply({{StyleConfig::C6, StripChange::AtOnce}});
    // The screen stays until the next push covers it. With A, B and a pushed C, B is no longer on
    // top when it goes, so A gets no `revealed` and the stack ends as A, C.
    if (exit == Exit::AtNextPush)
        Dis.once(ADD_COMPLATE, view, finish);
    else
        finish();
}

std::vector<View *> ViewManager::stack() {
    return viewsOf(qorin::ViewSp);
}

View *ViewManager::top() {
    return static_cast<View *>(qorin::ViewSp->childAt(qorin::ViewSp->childCount() - 1).get());
}

View *ViewManager::find(const QString &modName) {
    return static_cast<View *>(qorin::ViewSp->childByName(modName).get());
}

View *ViewManager::below(const View *view) {
    return static_cast<View *>(qorin::ViewSp->childAt(qorin::ViewSp->indexOf(view) - 1).get());
}

// Empty when there is no screen beneath.
QString ViewManager::nameBelow(const View *view) {
    return below(view) ? below(view)->name() : QString();
}

// Pushes do not change the answer, while a swap does so as soon as it begins. Null once that
// screen has left the stage.
View *ViewManager::CurrView() {
    const auto view = swapped.lock();
    return view && view->onStage() ? view.get() : nullptr;
}
