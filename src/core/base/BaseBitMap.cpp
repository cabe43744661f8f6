#include "core/base/BaseBitMap.h"

#include "core/base/BitMapDataManager.h"
#include "core/base/CommDisplay.h"
#include "platform/device/Resources.h"
#include "platform/media/Images.h"

#include <QDebug>

EventDispatcher BaseBitMap::Dis;

namespace {

constexpr auto kDefaultCover = "/res/global/book/default.jpg";

QStringList loaderQueue; // the first one is being decoded

void answer(const QString &path, const QImage &image) {
    const auto picture = image.isNull() ? BitMapDataManager::getBitMapData(kDefaultCover) : image;
    BaseBitMap::Dis.dispatch(path, Value::record({{"bmp", Value::object(picture)}}));
}

void loadFirst() {
    const auto onDecoded = [](const QImage &image) {
        const auto path = loaderQueue.takeFirst();
        if (!loaderQueue.isEmpty())
            loadFirst();
        answer(path, image);
    };
    Images::decodeLater(Resources::read(loaderQueue.first()).value_or(""), {Owner::forever(), onDecoded});
}

} // namespace

Ref<Picture> BaseBitMap::getBitMap(const QString &path) {
    const auto image = BitMapDataManager::getBitMapData(path);
    if (image.isNull())
        qWarning() << "Missing picture" << path;
    return make<Picture>(image);
}

Ref<Picture> BaseBitMap::icon(const QString &path, Qt::Alignment anchor) {
    return Comm::keepAspect(getBitMap(path), anchor);
}

void BaseBitMap::getBitMapByLoad(const QString &path) {
    if (!Resources::exists(path))
        return answer(path, {});
    if (loaderQueue.contains(path)) // one answer serves every listener
        return;
    loaderQueue << path;
    if (loaderQueue.size() == 1)
        loadFirst();
}

QString BaseBitMap::getSubjectImgPathById(int subjectId) {
    return QString("/res/global/book/%1.jpg").arg(subjectId);
}
