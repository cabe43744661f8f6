/*
 * Walks a list of screen names, one screen at a time.
 */
#include "personal/AutoInter.h"

#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"

namespace {

constexpr auto kKey = "autoInter";

} // namespace

void AutoInter::hideIfLeadingOn(View &screen) {
    screen.setVisible(screen.param()[kKey].size() == 0);
}

bool AutoInter::leadOn(View &screen) {
    const auto way = screen.param()[kKey].shallowCopy();
    if (way.size() == 0)
        return false;
    const auto next = way[0].toText();
    // Shortens the copy, so the screen's own list stays whole. With [A, B], A is pushed with [B];
    // A then pushes B with an empty parameter.
    way.removeAt(0);
    ViewManager::Dis.on(ViewManager::ADD_COMPLATE, &screen, [&screen](const ViewEvent &arrival) {
        if (arrival.view != &screen)
            screen.setVisible(true);
    });
    NavManager::pushOverBar(next, way.size() > 0 ? Value::record({{kKey, way}}) : Value());
    return true;
}
