/*
 * Announces through `ViewManager::Dis` how far a screen has come: ready once it is on the stage,
 * complete once it can be shown. `ViewManager` answers the first by calling `init` and the second
 * by starting the entrance.
 */
#include "core/shell/View.h"

#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"

View::View(QString modName, Value param) : _param(std::move(param)) {
    setName(std::move(modName));
    whenOnStage([this] { ViewManager::Dis.dispatch(ViewEvent(READY, this)); });
}

bool View::isOnTop() const {
    return ViewManager::top() == this;
}

void View::init() {
    StripRules::apply(StripRules::onInit(ViewManager::stack(), *this));
}

void View::destory() {
    Comm::removeAllChild(*this);
}

void View::complate() {
    // The flag is set before the notice goes out, so a nested call stays silent too.
    if (!std::exchange(_complated, true))
        ViewManager::Dis.dispatch(ViewEvent(COMPLATE, this));
}

void View::close() {
    ViewManager::removeView(this);
}

void View::closeToBar() {
    NavManager::ShowNav();
    NavManager::showAfterPop();
    close();
}

void View::drawBackground(QRgb color, Qt::Orientation longSide) {
    const QRectF portrait(0, 0, qorin::AppWidth, qorin::AppHeight);
    graphics().clear().fillRect(longSide == Qt::Vertical ? portrait : portrait.transposed(), color);
}
