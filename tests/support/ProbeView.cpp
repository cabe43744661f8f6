/*
 * Puts a plain screen in the place of the app's own and writes its lifecycle to one log that all
 * probes share.
 */
#include "support/ProbeView.h"

#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/ScaleBtn.h"

void ProbeView::registerAs(const QStringList &modNames) {
    // The factory runs after this loop is over, so it holds its own copy of the name.
    for (const auto &name : modNames)
        ViewManager::registerView(name, [name](Value param) { return make<ProbeView>(name, std::move(param)); });
}

ProbeView::ProbeView(QString modName, Value param, bool isLabelled) : View(std::move(modName), std::move(param)) {
    graphics().fillRect({0, 0, qorin::AppHeight, qorin::AppHeight}, StyleConfig::C0);
    if (!isLabelled)
        return;
    addAt<BaseText>({0, 40}, name(), qorin::AppWidth, StyleConfig::F1, StyleConfig::C2, Align::Center);
    const auto back = addAt<ScaleBtn>({80, 70}, "/res/global/bt_back_n.png");
    back->setName("back");
    back->on(ScaleBtn::CLICK, this, [this] {
        // With two screens on the stack, closing this one leaves only the bottom screen, and the
        // navigation has to come back with it.
        if (ViewManager::stack().size() == 2)
            NavManager::showAfterPop();
        close();
    });
}

void ProbeView::init() {
    View::init();
    log << name() + ".init";
    if (!param()["waits"])
        complate();
}

void ProbeView::destory() {
    log << name() + ".destory";
    View::destory();
}
