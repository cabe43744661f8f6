// QtKeychain's jobs need a running event loop. Spinning the app's own while waiting would let timers and replies run
// in the middle of their caller, so the jobs get a thread of their own.
#include "platform/device/Keyring.h"

#include <QThread>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;
using Answer = std::optional<QByteArray>;

constexpr auto kService = "qorin";
constexpr auto kPatience = 2s;

// Never deleted: a job that the keyring has not answered must not hold up the app's exit.
QObject *worker() {
    static auto *const context = [] {
        auto *thread = new QThread;
        auto *object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return context;
}

Answer answerOf(const QKeychain::Job *job) {
    const auto *reading = dynamic_cast<const QKeychain::ReadPasswordJob *>(job);
    if (job->error() == QKeychain::NoError)
        return reading ? reading->binaryData() : QByteArray();
    if (job->error() == QKeychain::EntryNotFound && reading)
        return QByteArray();
    return std::nullopt;
}

class SystemKeyring final : public Keyring {
public:
    Answer read(const QString &entry) override {
        return ask(entry, [] { return new QKeychain::ReadPasswordJob(kService); });
    }

    bool write(const QString &entry, const QByteArray &secret) override {
        const auto makeJob = [secret] {
            auto *job = new QKeychain::WritePasswordJob(kService);
            job->setBinaryData(secret);
            return job;
        };
        return ask(entry, makeJob).has_value();
    }

private:
    Answer ask(const QString &entry, std::function<QKeychain::Job *()> makeJob) {
        // An earlier job is still open, perhaps behind a password prompt: waiting again would only stall the app.
        if (_answer.valid() && _answer.wait_for(0s) != std::future_status::ready)
            return std::nullopt;

        const auto promise = make<std::promise<Answer>>();
        _answer = promise->get_future();
        QMetaObject::invokeMethod(worker(), [entry, makeJob = std::move(makeJob), promise] {
            auto *job = makeJob(); // deletes itself when it has finished
            job->setKey(entry);
            QObject::connect(
                job, &QKeychain::Job::finished, job, [job, promise] { promise->set_value(answerOf(job)); },
                Qt::SingleShotConnection);
            job->start();
        });
        return _answer.wait_for(kPatience) == std::future_status::ready ? _answer.get() : std::nullopt;
    }

    std::future<Answer> _answer;
};

} // namespace

Ref<Keyring> Keyring::system() {
    return qgetenv("QORIN_KEYRING") == "off" ? nullptr : make<SystemKeyring>();
}
