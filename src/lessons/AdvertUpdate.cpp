#include "lessons/AdvertUpdate.h"

#include "core/base/BitMapDataManager.h"
#include "core/base/ClientDataManager.h"
#include "core/net/HttpManager.h"
#include "platform/device/Storage.h"

namespace {

constexpr auto kWaitTime = 10s;
constexpr int kTriesPerPicture = 3;
constexpr int kNoVersion = 0;

// A record that cannot be read, or that would have a picture stored outside the folder, counts as none.
std::optional<AdvertRecord> storedRecord() {
    return AdvertRecord::parse(ClientDataManager::getData(ClientDataManager::AdVerId).value_or(""));
}

} // namespace

void AdvertUpdate::fillBanner() {
    const auto record = storedRecord();
    if (!record)
        _banner->setImg({{.picturePath = "/res/ad/ic_ban3.jpg"}, {.picturePath = "/res/ad/ic_ban2.jpg"}});
    else if (_incoming)
        _banner->setImg({}); // the folder is being filled anew, and the running update brings the pictures
    else if (!showStored(*record)) {
        // The pictures shown may be the ones an update left behind; none show until a whole set has come.
        _banner->setImg({});
        checkAgainst(kNoVersion);
    }
}

void AdvertUpdate::check() {
    if (_incoming)
        return;
    const auto record = storedRecord();
    checkAgainst(record ? record->verId : kNoVersion);
}

void AdvertUpdate::checkAgainst(int verId) {
    HttpManager::DoRequest({.url = AppConfig::CHECK_AD_UPDATE_URL,
                            .param = Value::record({{"adType", 1}, {"adVerId", verId}}),
                            .msgNo = ApiConfig::CHECK_AD_UPDATE_MESSAGE,
                            .needLock = false,
                            .waitTime = kWaitTime,
                            .onReply = {this, &AdvertUpdate::onCheckBack},
                            .funReplaceAlert = {this, [] {}}});
}

void AdvertUpdate::onCheckBack(const Value &reply) {
    if (_incoming || reply["updated"] != 1)
        return;
    _incoming = AdvertRecord::decode(reply["result"]["ad_data"].toText());
    if (!_incoming)
        return;
    _banner->setUpdating(true);
    ClientDataManager::clearDir(ClientDataManager::AdDir);
    download(0, kTriesPerPicture);
}

void AdvertUpdate::download(size_t index, int triesLeft) {
    if (index == _incoming->adverts.size())
        return loadPicture(0);
    if (triesLeft == 0)
        return abandon();
    const auto &advert = _incoming->adverts[index];
    const Callback<> tryAgain(this, [=, this] { download(index, triesLeft - 1); });
    HttpManager::DoRequest({.url = advert.url,
                            .msgNo = ApiConfig::DOWNLOAD_AD_IMG_MESSAGE,
                            .type = HttpManager::Type::Advert,
                            .fileName = advert.id,
                            .needLock = false,
                            .waitTime = kWaitTime,
                            .onReply = {this, [=, this] { download(index + 1, kTriesPerPicture); }},
                            .errorCallback = tryAgain,
                            .funReplaceAlert = tryAgain});
}

void AdvertUpdate::loadPicture(size_t index) {
    if (index == _incoming->adverts.size())
        return complete();
    const auto &advert = _incoming->adverts[index];
    if (!Storage::exists(advert.filePath()))
        return fallBack();
    const auto next = [=, this](bool decoded) { decoded ? loadPicture(index + 1) : abandon(); };
    BitMapDataManager::loaderImgByPath(advert.picturePath(), {this, next});
}

void AdvertUpdate::complete() {
    const auto record = *std::exchange(_incoming, std::nullopt);
    _banner->setUpdating(false);
    show(record);
    ClientDataManager::saveData(ClientDataManager::AdVerId, record.text);
}

// What has come so far goes too, or it would be taken for the stored record's pictures and get their links.
void AdvertUpdate::abandon() {
    _incoming.reset();
    _banner->setUpdating(false);
    ClientDataManager::clearDir(ClientDataManager::AdDir);
}

// A picture gone from the folder ends the update; the banner shows what the folder and the stored record still
// make, or a whole new update is asked for. The banner stands still no longer, or no check would ever be sent again.
void AdvertUpdate::fallBack() {
    _incoming.reset();
    _banner->setUpdating(false);
    if (const auto record = storedRecord(); record && !showStored(*record))
        checkAgainst(kNoVersion);
}

// The pictures come in the record's order, as far as it names them; the links go by place, as they always do.
bool AdvertUpdate::showStored(const AdvertRecord &record) {
    auto files = ClientDataManager::getAdDirFile();
    if (files.size() != std::ssize(record.adverts))
        return false;
    QStringList named;
    for (const auto &advert : record.adverts)
        named << advert.picturePath();
    std::ranges::stable_sort(files, {}, [&](const QString &file) {
        const auto place = named.indexOf(file);
        return place < 0 ? named.size() : place;
    });
    std::vector<AdScroll::Page> pages;
    pages.reserve(record.adverts.size());
    for (qsizetype page = 0; page < files.size(); ++page)
        pages.push_back({files[page], record.adverts[size_t(page)].link});
    _banner->setImg(pages);
    return true;
}

void AdvertUpdate::show(const AdvertRecord &record) {
    std::vector<AdScroll::Page> pages;
    pages.reserve(record.adverts.size());
    for (const auto &advert : record.adverts)
        pages.push_back({advert.picturePath(), advert.link});
    _banner->setImg(pages);
}
