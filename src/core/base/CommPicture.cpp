#include "core/base/CommPicture.h"

#include "core/base/BitMapDataManager.h"
#include "core/base/HeadData.h"
#include "platform/media/Images.h"

namespace Comm {

namespace {

constexpr auto kBoyHead = "/res/global/ic_head_boy.png";
constexpr auto kGirlHead = "/res/global/ic_head_girl.png";

} // namespace

void loadByteToBitmapdata(const QByteArray &bytes, const HeadInfo &info, Callback<QImage> done) {
    if (bytes.isEmpty())
        return HeadData::setHeadData(info.account,
                                     BitMapDataManager::getBitMapData(info.sex == 0 ? kBoyHead : kGirlHead), true);
    const auto store = [account = info.account, done = std::move(done)](const QImage &picture) {
        HeadData::setHeadData(account, picture);
        done(picture);
    };
    loadByteToBitmapdataPic(bytes, {Owner::forever(), store});
}

void loadByteToBitmapdataPic(const QByteArray &bytes, Callback<QImage> done) {
    const auto deliver = [done = std::move(done)](const QImage &picture) {
        if (!picture.isNull())
            done(picture);
    };
    Images::decodeLater(bytes, {Owner::forever(), deliver});
}

} // namespace Comm
