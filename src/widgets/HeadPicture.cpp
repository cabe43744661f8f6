/*
 * Shows the cached head or a default one, and asks `HeadData` for what is missing. News arrives as
 * an event named after the account, upon which `onAnnounced` reads the cache again and fades the
 * picture in. The account is thus both cache key and event name, so the subscription has to move
 * whenever it changes.
 */
#include "widgets/HeadPicture.h"

#include "platform/display/Tween.h"

namespace {

constexpr auto kFadeTime = 1000ms;

} // namespace

HeadPicture::HeadPicture(const HeadPictureOptions &options) : _options(options), _picture(add<Picture>()) {
    const qreal maskSide = options.maskSide.value_or(options.side);
    const QRectF square(0, 0, maskSide, maskSide);
    graphics().hitRect(square);
    setMask(roundRectPath(square, options.corner));
    setTouchable(false);
    keepAspect();
}

void HeadPicture::setAccount(const QString &account, int sex, int role) {
    // This must run before `_account` is overwritten, or the row would go on listening for its
    // former account.
    HeadData::Dis.off(_account, this);
    _account = account;
    _sex = sex;
    _role = role;
    if (_options.listensAtOnce)
        HeadData::Dis.on(_account, this, &HeadPicture::onAnnounced);

    // A reused row may be in the middle of a fade; without these two steps the next picture would
    // start half transparent.
    Tween::kill(_picture);
    _picture->setAlpha(1);
    if (showCached())
        return;
    show(HeadData::defaultHead(sex));
    if (_options.fetchesAtOnce)
        fetch();
}

void HeadPicture::fetch() {
    if (_account.isEmpty() || showCached())
        return;
    if (!_options.listensAtOnce) {
        // `fetch` may run repeatedly for one account, and removing the listener first leaves just
        // one.
        HeadData::Dis.off(_account, this);
        HeadData::Dis.on(_account, this, &HeadPicture::onAnnounced);
    }
    HeadData::getHeadFromServer(_account, _sex, _role);
}

bool HeadPicture::showCached() {
    const auto cached = HeadData::getHeadData(_account);
    if (!cached.isNull())
        show(cached);
    return !cached.isNull();
}

void HeadPicture::show(const QImage &image) {
    _picture->setImage(image);
    _picture->setSize(_options.side, _options.side);
}

void HeadPicture::onAnnounced() {
    const auto cached = HeadData::getHeadData(_account);
    // Several rows may have asked for one account: the same picture fades in only once.
    if (cached.isNull() || cached == image())
        return;
    show(cached);
    _picture->setAlpha(0);
    Tween::to(_picture, kFadeTime).alpha(1);
}
