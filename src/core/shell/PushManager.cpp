/*
 * Each call replaces the held `AndroidLib`. The account is read here, so it must be known before
 * the call.
 */
#include "core/shell/PushManager.h"

#include "core/base/AccountData.h"
#include "core/base/Comm.h"
#include "core/shell/AndroidLib.h"

namespace {

Ref<AndroidLib> registration;

} // namespace

void PushManager::Init() {
    if (Comm::isIos())
        return;
    registration = make<AndroidLib>();
    registration->regrecv();
    registration->initPush();
    registration->setAlias(AccountData::Account());
}
