#include "app/Wiring.h"

#include "account/LoginView.h"
#include "account/MyCoinView.h"
#include "account/PayView.h"
#include "core/shell/ViewManager.h"

void Wiring::account() {
    ViewManager::registerViews<LoginView>();
    ViewManager::registerViews<MyCoinView, PayView>();
}
