// A private nginx with the stand-in's configuration, on a free port. It is listening when the constructor returns.
// Given a stand-in's address of publish notices, it lets a stream be published only once it has told the stand-in.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

class MediaServer {
public:
    explicit MediaServer(QString publishNotices = {});
    ~MediaServer() { stop(); }
    MediaServer(const MediaServer &) = delete;
    MediaServer &operator=(const MediaServer &) = delete;

    // The media server's address as a login reply gives it: a lesson's id is appended to it.
    [[nodiscard]] QString address() const;
    void stop();

private:
    [[nodiscard]] bool start();

    QString _publishNotices;
    QTemporaryDir _folder;
    QProcess _nginx;
    quint16 _port = 0;
};
