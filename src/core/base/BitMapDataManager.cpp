#include "core/base/BitMapDataManager.h"

#include "core/base/AppConfig.h"
#include "core/base/ClientDataManager.h"
#include "core/base/PreloadList.h"
#include "platform/device/Resources.h"
#include "platform/device/Storage.h"
#include "platform/media/Images.h"
#include "platform/net/Http.h"

#include <QHash>

EventDispatcher BitMapDataManager::Dis;

namespace {

constexpr auto kAdvertPrefix = "/adDir/";

QHash<QString, QImage> cache;

void load(const QString &path, Callback<bool> done) {
    const auto bytes = path.startsWith(kAdvertPrefix) ? Storage::read(path.mid(1)) : Resources::read(path);
    const auto store = [path, done = std::move(done)](const QImage &image) {
        if (!image.isNull())
            cache.insert(path, image);
        done(!image.isNull());
    };
    Images::decodeLater(bytes.value_or(""), {Owner::forever(), store});
}

// One at a time, from the end; a picture that fails is skipped.
void preload(const Ref<QStringList> &paths) {
    if (paths->isEmpty())
        return BitMapDataManager::Dis.dispatch(BitMapDataManager::COMPLATE);
    load(paths->takeLast(), {Owner::forever(), [paths] { preload(paths); }});
}

} // namespace

void BitMapDataManager::Init(const QStringList &extraPaths) {
    const auto paths = make<QStringList>(shippedPreloadList() + extraPaths);
    if (!ClientDataManager::getData(ClientDataManager::AdVerId).value_or("").isEmpty())
        *paths += ClientDataManager::getAdDirFile();
    preload(paths);
}

QImage BitMapDataManager::getBitMapData(const QString &path) {
    return cache.value(path);
}

void BitMapDataManager::loaderImgByPath(const QString &path, Callback<bool> done) {
    const auto announce = [done = std::move(done)](bool decoded) {
        if (decoded)
            Dis.dispatch(COMPLATE);
        done(decoded);
    };
    load(kAdvertPrefix + path.section('/', -1), {Owner::forever(), announce});
}

void BitMapDataManager::loadImage(const QString &url, Callback<QImage> loadComplete, Callback<> error) {
    // Bytes that are no picture are a failure too: the caller would otherwise wait for a picture without end.
    const auto answer = [loadComplete = std::move(loadComplete), error = std::move(error)](const QImage &image) {
        image.isNull() ? error() : loadComplete(image);
    };
    const auto decode = [answer](const Http::Reply &reply) {
        Images::decodeLater(reply.body, {Owner::forever(), answer});
    };
    Http::send({.url = AppConfig::IMAGE_URL + url}, {Owner::forever(), decode});
}
