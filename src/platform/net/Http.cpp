#include "platform/net/Http.h"

#include "platform/events/Async.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace Http {

namespace {

constexpr int kMaxRedirects = 10;
constexpr std::chrono::minutes kAbandonedLifetime{2};

// Qt repeats a request whose connection closed before the reply, unless its body cannot be rewound.
class OneTimeBody final : public QIODevice {
public:
    OneTimeBody(QByteArray bytes, QObject *parent) : QIODevice(parent), _bytes(std::move(bytes)) {
        open(ReadOnly | Unbuffered);
    }

    [[nodiscard]] qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

private:
    qint64 readData(char *data, qint64 maxSize) override {
        const auto count = std::min(maxSize, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray _bytes;
};

QNetworkRequest networkRequest(const QUrl &url, const Request &request) {
    QNetworkRequest result(url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setRawHeader("Cache-Control", "no-cache");
    result.setRawHeader("Connection", "close");
    if (request.body)
        result.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    for (const auto &[name, value] : request.headers.asKeyValueRange())
        result.setRawHeader(name, value);
    return result;
}

// One request with its redirects; it deletes itself. Each has an access manager of its own, since a shared one would
// queue requests behind six hanging ones and send bodies down connections that the server has closed meanwhile.
class Transfer final : public QObject {
public:
    Transfer(Request request, Callback<const Reply &> done, Callback<Progress> progress)
        : QObject(QCoreApplication::instance()), _request(std::move(request)), _done(std::move(done)),
          _progress(std::move(progress)) {
        start(QUrl(_request.url));
    }

    ~Transfer() override { stopListening(); }
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    void endAfter(std::chrono::milliseconds delay) {
        _done = {};
        _progress = {};
        _pending.reset();
        QTimer::singleShot(delay, this, [this] { finish({}); });
    }

private:
    void start(const QUrl &url) {
        if (url.scheme() != "http" && url.scheme() != "https")
            return finish({});
        const auto request = networkRequest(url, _request);
        _reply =
            _request.body ? _manager.post(request, new OneTimeBody(*_request.body, &_manager)) : _manager.get(request);
        connect(_reply, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(_reply, &QNetworkReply::finished, this, &Transfer::conclude);
    }

    void receive() {
        const auto bytes = _reply->readAll();
        const auto expected = announcedSize();
        _size += bytes.size();
        if (std::max(_size, expected) > _request.maxReplySize)
            return finish({.status = status()});
        if (!isSuccess())
            return;
        _body += bytes;
        post({Owner::forever(), [self = QPointer(this), progress = Progress{_body.size(), expected}] {
                  if (self)
                      Callback(self->_progress)(progress); // a copy, since the function may cancel the request
              }});
    }

    void conclude() {
        const auto target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!target.isEmpty())
            return redirect(_reply->url().resolved(target));
        // Depending on when it notices the closed connection, Qt may take a cut reply for a whole one. A chunked reply
        // announces no size, so there such a cut only shows when the body is decoded.
        const bool ok = _reply->error() == QNetworkReply::NoError && isSuccess() && _body.size() >= announcedSize();
        finish({.ok = ok, .status = status(), .body = ok ? _body : QByteArray()});
    }

    void redirect(const QUrl &target) {
        const bool losesEncryption = _reply->url().scheme() == "https" && target.scheme() != "https";
        if (++_redirects > kMaxRedirects || losesEncryption)
            return finish({.status = status()});
        if (status() != 307 && status() != 308) // only these two ask for the same request again
            _request.body.reset();
        stopListening();
        start(target);
    }

    void finish(Reply reply) {
        stopListening();
        post({Owner::forever(), [self = QPointer(this), reply = std::move(reply)] {
                  if (!self)
                      return;
                  const PendingWork untilDelivered;
                  const auto done = self->_done;
                  delete self;
                  done(reply);
              }});
    }

    void stopListening() {
        if (_reply)
            std::exchange(_reply, nullptr)->disconnect(this);
    }

    [[nodiscard]] int status() const { return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    [[nodiscard]] qint64 announcedSize() const {
        return _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    }
    [[nodiscard]] bool isSuccess() const { return status() / 100 == 2; }

    Request _request;
    Callback<const Reply &> _done;
    Callback<Progress> _progress;
    std::optional<PendingWork> _pending{std::in_place};
    QNetworkAccessManager _manager;
    QNetworkReply *_reply = nullptr;
    QByteArray _body;
    qint64 _size = 0; // of all replies, redirects and error pages too
    int _redirects = 0;
};

} // namespace

void Handle::cancel() const {
    if (_transfer)
        static_cast<Transfer *>(_transfer.data())->endAfter({});
}

void Handle::abandon() const {
    if (_transfer)
        static_cast<Transfer *>(_transfer.data())->endAfter(kAbandonedLifetime);
}

Handle send(Request request, Callback<const Reply &> done, Callback<Progress> progress) {
    return Handle(new Transfer(std::move(request), std::move(done), std::move(progress)));
}

} // namespace Http
