#include "app/Wiring.h"

#include "core/shell/ViewManager.h"
#include "personal/SetSexView.h"

void Wiring::personal() {
    ViewManager::registerViews<SetSexView>();
}
