/*
 * Both functions decode through the same path; the one for heads wraps the caller's callback in
 * one that stores the picture first.
 */
#include "core/base/CommPicture.h"

#include "core/base/HeadData.h"
#include "platform/media/Images.h"

namespace Comm {

void loadByteToBitmapdata(const QByteArray &bytes, const HeadInfo &info, Callback<QImage> done) {
    // `done` is not called on this path.
    if (bytes.isEmpty())
        return HeadData::setHeadData(info.account, HeadData::defaultHead(info.sex), true);
    // The account is copied, as `info` may be gone when decoding ends.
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
