/*
 * Turns the service's advert text into a record, strictly for ids and picture addresses, where one
 * bad entry rejects everything, but leniently for links, which are merely cleared.
 */
#include "lessons/AdvertRecord.h"

#include "core/base/CommText.h"
#include "platform/data/Json.h"
#include "platform/device/Storage.h"
#include "platform/net/Url.h"

#include <QUrl>

namespace {

bool isOnTheWeb(const QString &address) {
    const auto scheme = QUrl(address).scheme();
    return scheme == "http" || scheme == "https";
}

} // namespace

std::optional<AdvertRecord> AdvertRecord::parse(const QString &text) {
    const auto json = Json::parse(text).value_or(Value());
    if (!json["data"].isList())
        return {};
    AdvertRecord record{.text = text, .verId = json["verId"].toInt()};
    for (const auto &entry : json["data"].items()) {
        Advert advert{.id = entry["id"].toText(), .url = entry["url"].toText(), .link = entry["link"].toText()};
        if (!Storage::isPlainName(advert.id) || !isOnTheWeb(advert.url))
            return {};
        // The advert is not yet in the list, so the size plus one is its place: the third entry
        // sees two and needs id 3.
        if (entry["id"].toInt() != std::ssize(record.adverts) + 1 || !isOnTheWeb(advert.link))
            advert.link.clear();
        record.adverts.push_back(std::move(advert));
    }
    return record;
}

std::optional<AdvertRecord> AdvertRecord::decode(const QString &adData) {
    // The text passes three decoders in this order; a failure of the first or the last gives no
    // record.
    const auto once = Url::decodeUri(adData);
    const auto text = once ? Url::decodeUri(Comm::UrlDecode(*once)) : std::nullopt;
    return text ? parse(*text) : std::nullopt;
}
