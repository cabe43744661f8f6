// What the stand-in's teacher sounds like: a music box in place of a voice.
#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

namespace standin {

// A recorded explanation: an FLV file with its duration in the metadata. Each seed has a melody of its own.
[[nodiscard]] QByteArray explanationClip(int seconds, unsigned seed);

// Publishes a melody, over and over, until it is destroyed. It waits for a server that is not up yet and for a stream
// that somebody else still holds. It runs in real time, whatever the app's clock does.
class TeacherVoice {
public:
    // For lesson 104: "rtmp://127.0.0.1:1935/class?room=104" and "r_104".
    TeacherVoice(const QString &roomAddress, const QString &streamName);

private:
    std::jthread _performer;
};

} // namespace standin
