#include "support/MediaServer.h"

#include <QFile>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kAttempts = 3; // another test may take the port between finding and binding it

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool writeConfiguration(const QString &path, const QString &folder, quint16 port, const QString &publishNotices) {
    QFile form(QORIN_NGINX_TEMPLATE);
    QFile file(path);
    const auto onPublish = publishNotices.isEmpty() ? QByteArray() : "on_publish " + publishNotices.toUtf8() + ";";
    return form.open(QFile::ReadOnly) && file.open(QFile::WriteOnly)
           && file.write(form.readAll()
                             .replace("@DIR@", folder.toUtf8())
                             .replace("@PORT@", QByteArray::number(port))
                             .replace("@ON_PUBLISH@", onPublish))
                  > 0;
}

} // namespace

MediaServer::MediaServer(QString publishNotices) : _publishNotices(std::move(publishNotices)) {
    _nginx.setProcessChannelMode(QProcess::MergedChannels);
    // Even a crashed test leaves none behind.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the kernel's call takes its arguments so
    _nginx.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (start())
            return;
    }
    ADD_FAILURE() << "nginx did not start: " << _nginx.readAll().toStdString();
}

QString MediaServer::address() const {
    return QString("rtmp://127.0.0.1:%1/class?room=").arg(_port);
}

void MediaServer::stop() {
    _nginx.kill();
    _nginx.waitForFinished();
}

bool MediaServer::start() {
    _port = freePort();
    const auto configuration = _folder.filePath("nginx.conf");
    if (!writeConfiguration(configuration, _folder.path(), _port, _publishNotices))
        return false;
    _nginx.start("/usr/sbin/nginx", {"-e", "stderr", "-p", _folder.path(), "-c", configuration});
    // On a busy machine the process may still be starting when its pid file is there already.
    if (!_nginx.waitForStarted())
        return false;
    // It writes this file once it has its port.
    while (_nginx.state() == QProcess::Running && !QFile::exists(_folder.filePath("nginx.pid")))
        _nginx.waitForFinished(5);
    if (_nginx.state() == QProcess::Running)
        return true;
    _nginx.waitForFinished();
    return false;
}
