#include "app/Wiring.h"

#include "core/shell/ViewManager.h"
#include "personal/InfoView.h"
#include "personal/NoLoginInfoView.h"
#include "personal/SetInfoView.h"
#include "personal/SetRealNameView.h"
#include "personal/SetSexView.h"

void Wiring::personal() {
    ViewManager::registerViews<InfoView, NoLoginInfoView, SetInfoView, SetRealNameView, SetSexView>();
}
