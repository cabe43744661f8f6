#include "core/shell/PushManager.h"

#include "core/base/AccountData.h"
#include "core/shell/AndroidLib.h"
#include "platform/device/Device.h"

namespace {

Ref<AndroidLib> registration;

} // namespace

void PushManager::Init() {
    if (Device::profile() != Device::Profile::Android)
        return;
    registration = make<AndroidLib>();
    registration->regrecv();
    registration->initPush();
    registration->setAlias(AccountData::Account());
}
