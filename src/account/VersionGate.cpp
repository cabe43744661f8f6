/*
 * Compares the fetched version file with the running app, and either lets the start-up go on or
 * holds it at a forced update. On iOS the update hands an address to the system browser; elsewhere
 * it locks the screen and passes the package to the update extension.
 */
#include "account/VersionGate.h"

#include "account/VersionFile.h"
#include "core/base/Comm.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/PelmoExtensionHelper.h"
#include "platform/device/SystemBrowser.h"

namespace {

// Other codes change nothing here, so the screen stays locked while the update goes on.
void quitWhenDeclined(const ExtensionSyncEvent &notice) {
    if (notice.code != ExtensionSyncEvent::DECLINED)
        return;
    LockScreenManager::UnLock();
    Device::exit();
}

void startUpdate(const VersionFile &file) {
    if (Comm::isIos()) {
        SystemBrowser::openAsGiven(file.downloadURL); // an install link as much as a page
        return;
    }
    LockScreenManager::Lock();
    auto &extension = PelmoExtensionHelper::getInstance();
    // Registered before `update` is called, so that a refusal cannot arrive unheard.
    extension.on(ExtensionSyncEvent::EXTENSION_SYNC_EVENT, quitWhenDeclined);
    extension.apkupdateSDK.update({.url = file.downloadURL,
                                   .fileName = file.packageName(),
                                   .titleName = Comm::getAppName(),
                                   .messageTxt = "下载了",
                                   .nowVersion = Comm::getAppVersion(),
                                   .newVersion = file.versionNumber});
}

void forceUpdate(const VersionFile &file, VersionGate::Update update, Owner *owner) {
    // The question is put up in both modes. Under `AtOnce` the update starts without waiting for
    // the answer, and the OK can start it again.
    AlertManager::ask(file.description, AlertType::ForcedUpdate, {owner, [file] { startUpdate(file); }});
    if (update == VersionGate::Update::AtOnce)
        startUpdate(file);
}

} // namespace

void VersionGate::check(Update update, const Callback<> &onPassed) {
    auto *const owner = onPassed.owner();
    // A reply that is no XML names no version, and so differs from the app's like an empty one.
    const auto judge = [=](const std::optional<VersionFile> &file) {
        if (const auto read = file.value_or(VersionFile{}); read.matchesApp())
            onPassed();
        else
            forceUpdate(read, update, owner);
    };
    VersionFile::fetch({owner, judge});
}
