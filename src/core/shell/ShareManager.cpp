/*
 * Sets up the share kit once the app asks for it and opens its menu with the card texts. The kit
 * stays empty on iOS and before `Init`, and `showShareArea` then returns quietly. The card strings
 * are read when the menu opens, so a caller sets them first.
 */
#include "core/shell/ShareManager.h"

#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "platform/device/ShareKit.h"
#include "widgets/PopMessageManager.h"

namespace {

using Target = ShareKit::Target;

constexpr QPointF kMenuAnchor{320, 460};

std::optional<ShareKit> kit;

// Cancelling shows nothing. A result that is neither a share nor a cancellation gets the second
// message.
void onResult(ShareKit::Result result) {
    if (result != ShareKit::Result::Cancelled)
        PopMessageManager::addMessage(result == ShareKit::Result::Shared ? "分享成功" : "尚未安装客户端");
}

} // namespace

void ShareManager::Init() {
    if (Comm::isIos())
        return;
    kit.emplace(ShareKit::Setup{.appKey = AppConfig::SHARE_APP_KEY,
                                .accounts = {{Target::WeChat, {AppConfig::WECHAT_APP_ID, AppConfig::WECHAT_APP_SECRET}},
                                             {Target::QZone, {AppConfig::QQ_APP_ID, AppConfig::QQ_APP_KEY}}},
                                .onResult = {Owner::forever(), onResult}});
}

void ShareManager::showShareArea() {
    if (!kit)
        return;
    // The description appears twice: as the second line of the title and in its own field.
    kit->showMenu({Target::WeChat, Target::Moments, Target::QQ, Target::QZone}, {.point = kMenuAnchor},
                  {.title = shareStr + "\n" + shareDescStr,
                   .titleUrl = AppConfig::DOWNLOAD_PAGE_URL,
                   .imageUrl = imgPath,
                   .site = "澜栖学堂手机版",
                   .siteUrl = AppConfig::DOWNLOAD_PAGE_URL,
                   .description = shareDescStr,
                   .url = AppConfig::DOWNLOAD_PAGE_URL});
}
