/*
 * Keeps head pictures in memory by account and downloads requested ones one at a time. A request
 * waits in the queue of `Downloads`; the bytes of its reply go to `Comm::loadByteToBitmapdata`,
 * which comes back through `setHeadData` to store the picture, and `Dis` then announces the
 * account. Until a picture is stored `getHeadData` gives a null image, so a caller has to listen
 * to `Dis` for the arrival.
 */
#include "core/base/HeadData.h"

#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/CommPicture.h"
#include "platform/data/Json.h"
#include "platform/events/Timer.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"

#include <QHash>
#include <deque>

namespace HeadData {

EventDispatcher Dis;

namespace {

constexpr auto kCutOff = 1000ms;

struct Wanted {
    QString account;
    int sex = 0;
    int role = 0;
};

Http::Request requestFor(const Wanted &wanted) {
    const auto body = Value::record({
        {"another_user", wanted.account},
        {"another_role", wanted.role},
        {"account", AccountData::Account()},
        {"role", kStudentRole},
        {"token", AccountData::Token()},
    });
    return {.url = AppConfig::GET_HEAD_ADDRESS + "?n=" + Url::randomFraction(),
            .body = Json::write(body),
            .headers = {{"Content-Type", "application/json"}}};
}

class Downloads : public Owner {
public:
    void add(const Wanted &wanted) {
        // Only the waiting entries are compared, so an account whose download is under way can be
        // queued once more. A second request for a waiting account is dropped, even with another
        // role.
        if (std::ranges::count(_waiting, wanted.account, &Wanted::account) == 0)
            _waiting.push_back(wanted);
        if (!_loading)
            startNext();
    }

    void dropWaiting() { _waiting.clear(); }

private:
    void startNext() {
        // The cut-off timer also ends here, with the request perhaps still open. It is cancelled
        // so that a late reply is not taken for the next account, which `onReply` reads from
        // `_loading`.
        _loader.cancel();
        _cutOff.stop();
        _loading.reset();
        if (_waiting.empty())
            return;
        _loading = _waiting.front();
        _waiting.pop_front();
        _loader = Http::send(requestFor(*_loading), {this, &Downloads::onReply});
        _cutOff.start();
    }

    void onReply(const Http::Reply &reply) {
        // `_loading` has to be read before `startNext` replaces it. A failed reply is not retried;
        // the queue just moves on.
        if (reply.ok)
            Comm::loadByteToBitmapdata(reply.body, {.account = _loading->account, .sex = _loading->sex});
        startNext();
    }

    std::deque<Wanted> _waiting;
    std::optional<Wanted> _loading;
    Http::Handle _loader;
    Timer _cutOff{kCutOff, {this, &Downloads::startNext}, Timer::Mode::Once};
};

Downloads &downloads() {
    static Downloads instance;
    return instance;
}

QHash<QString, QImage> pictures;

} // namespace

QImage getHeadData(const QString &account) {
    return pictures.value(account);
}

QImage defaultHead(int sex) {
    return BitMapDataManager::getBitMapData(sex == 0 ? "/res/global/ic_head_boy.png" : "/res/global/ic_head_girl.png");
}

void setHeadData(const QString &account, const QImage &picture, bool def) {
    // A null picture removes the one stored before, and this too is announced unless `def` is set.
    if (picture.isNull())
        pictures.remove(account);
    else
        pictures.insert(account, picture.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (!def)
        Dis.dispatch(account);
}

void getHeadFromServer(const QString &account, int sex, int role) {
    downloads().add({account, sex, role});
}

void cearCache() {
    pictures.clear();
    // The download under way keeps its cut-off, so that the queue cannot stall on a reply that never comes.
    downloads().dropWaiting();
}

} // namespace HeadData
