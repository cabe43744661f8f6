#include "account/VersionFile.h"

#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "platform/data/Xml.h"
#include "platform/device/Storage.h"

QString VersionFile::address() {
    return Comm::isIos() ? AppConfig::GET_VERSION_UPDATE_IOS_ADDRESS : AppConfig::GET_VERSION_UPDATE_ANDROID_ADDRESS;
}

std::optional<VersionFile> VersionFile::parse(const QString &xml) {
    const auto root = Xml::parse(xml);
    if (!root)
        return {};
    return VersionFile{.versionNumber = root->child("versionNumber").text().trimmed(),
                       .description = root->child("description").content().trimmed(),
                       .downloadURL = root->child("downloadURL").text().trimmed()};
}

bool VersionFile::matchesApp() const {
    return versionNumber == Comm::getAppVersion();
}

std::optional<QString> VersionFile::packageName() const {
    const auto name = downloadURL.section('/', -1);
    return Storage::isPlainName(name) ? std::optional(name) : std::nullopt;
}
