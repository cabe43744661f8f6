/*
 * Registers the account screens and ties the browser engine's warm-up to the language manager's
 * completion event.
 */
#include "app/Wiring.h"

#include "account/ChangeBindPhoneView.h"
#include "account/FindPasswordAccountView.h"
#include "account/LoginView.h"
#include "account/MyCoinView.h"
#include "account/NoPhoneView.h"
#include "account/PayView.h"
#include "account/ReSetPasswordView.h"
#include "account/RegRuleView.h"
#include "account/RegView.h"
#include "account/SecurityView.h"
#include "account/SetBindPhoneView.h"
#include "account/SetPasswordView.h"
#include "account/SetSecurityCodeView.h"
#include "account/SignOn.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"

void Wiring::account() {
    ViewManager::registerViews<LoginView, RegView, RegRuleView>();
    ViewManager::registerViews<FindPasswordAccountView, ReSetPasswordView, NoPhoneView>();
    ViewManager::registerViews<SecurityView, SetPasswordView>();
    ViewManager::registerViews<MyCoinView, PayView>();
    ViewManager::registerViews<SetBindPhoneView, ChangeBindPhoneView, SetSecurityCodeView>();
    // Heard once, so that a later completion does not warm the engine up again. No screen stands
    // behind this listener, hence the lasting owner. `warmUp` itself returns early when no page is
    // expected.
    LanguageManager::Dis.once(LanguageManager::COMPLATE, Owner::forever(), SignOn::warmUp);
}
