#include "account/VersionFile.h"

#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "core/net/HttpManager.h"
#include "platform/data/Xml.h"
#include "platform/device/Storage.h"

namespace {

constexpr auto kFallbackPackageName = "update.apk";

} // namespace

void VersionFile::fetch(const Callback<const std::optional<VersionFile> &> &onFile) {
    const bool ios = Comm::isIos();
    HttpManager::DoRequest({
        .url = ios ? AppConfig::GET_VERSION_UPDATE_IOS_ADDRESS : AppConfig::GET_VERSION_UPDATE_ANDROID_ADDRESS,
        .msgNo = ApiConfig::VERSION_MESSAGE,
        .waitTime = ios ? 10s : 15s,
        .onReply = {onFile.owner(), [onFile](const Value &reply) { onFile(parse(reply.toText())); }},
        .errorCallback = {onFile.owner(), [onFile] { fetch(onFile); }},
    });
}

std::optional<VersionFile> VersionFile::parse(const QString &xml) {
    const auto root = Xml::parse(xml);
    if (!root)
        return {};
    // Trimmed, so that a line break around the number does not make the app's own version look like another one.
    return VersionFile{.versionNumber = root->child("versionNumber").text().trimmed(),
                       .description = root->child("description").content().trimmed(),
                       .downloadURL = root->child("downloadURL").text().trimmed()};
}

bool VersionFile::matchesApp() const {
    return versionNumber == Comm::getAppVersion();
}

QString VersionFile::packageName() const {
    // The name becomes a path on the device: one that could lead out of the download folder is not used.
    const auto name = downloadURL.section('/', -1);
    return Storage::isPlainName(name) ? name : kFallbackPackageName;
}
