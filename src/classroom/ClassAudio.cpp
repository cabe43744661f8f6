/*
 * Switches a class between listening and speaking, each of which has its own manager and
 * connection. `listen` and `speak` both begin with `stop` and open their stream only once the
 * connection reports itself. The shared `connecting` owns that pending step, so `stop` can
 * withdraw it.
 */
#include "classroom/ClassAudio.h"

#include "classroom/ClassSpeechManager.h"
#include "classroom/MicManager.h"
#include "core/net/SocketManager.h"
#include "exams/ClassData.h"
#include "platform/media/Audio.h"

namespace {

Owner connecting;

// Only the microphone ends here; listening has its own connection and goes on.
void onLinkClosed() {
    MicManager::destory();
    ClassData::setMicPower(0);
}

} // namespace

void ClassAudio::Init() {
    MicManager::Init();
    Audio::setPlaybackMode(Audio::PlaybackMode::Ambient);
    SocketManager::Dis.on(SocketManager::SOCKET_CLOSE, onLinkClosed);
    Audio::beforeShutdown(stop); // the window may be closed in the middle of a class
}

void ClassAudio::listen(const QString &lessonId) {
    stop();
    // The handler is in place before the connection is begun, so its event cannot be missed.
    ClassSpeechManager::Dis.once(ClassSpeechManager::CONNECT, &connecting,
                                 [lessonId] { ClassSpeechManager::OpenStream(lessonId); });
    ClassSpeechManager::Create(lessonId);
}

void ClassAudio::speak(const QString &lessonId) {
    stop();
    MicManager::Dis.once(MicManager::CONNECT, &connecting, [lessonId] { MicManager::publishLiveStream(lessonId); });
    MicManager::connectStream(lessonId);
}

void ClassAudio::stop() {
    // Without this, a connection event that comes late could still open the stream of a lesson
    // already left.
    connecting.cancelCallbacks();
    ClassSpeechManager::CloseStream();
    ClassSpeechManager::destory();
    MicManager::destory();
}
