/*
 * Holds the one media room that plays a class's sound and turns the room's notices into events or
 * a message. `Create` starts the connection, and `OpenStream` is meant for after CONNECT. Any
 * notice other than a connection ends the room.
 */
#include "classroom/ClassSpeechManager.h"

#include "core/base/AppConfig.h"
#include "platform/media/MediaRoom.h"
#include "widgets/PopMessageManager.h"

EventDispatcher ClassSpeechManager::Dis;

namespace {

using namespace ClassSpeechManager;
using Notice = MediaRoom::Notice;

std::unique_ptr<MediaRoom> room;

void onNotice(Notice notice) {
    if (notice == Notice::Connected)
        return Dis.dispatch(CONNECT);
    // The room goes before the event is sent, so a handler finds `isRunning` false, and a room
    // that it creates is not destroyed afterwards.
    destory();
    if (notice == Notice::StreamNotFound)
        Dis.dispatch(NO_FOUND_STREAM);
    else if (notice == Notice::Refused)
        PopMessageManager::addMessage("连接语音服务器失败");
}

} // namespace

QString ClassSpeechManager::roomAddress(const QString &roomId) {
    return AppConfig::MEDIA_SERVER_ADDRESS + roomId;
}

QString ClassSpeechManager::streamOf(const QString &name) {
    return "r_" + name;
}

void ClassSpeechManager::Create(const QString &roomId) {
    // A second call replaces the room: the new one is built first, then the assignment destroys
    // the former one.
    room = std::make_unique<MediaRoom>(roomAddress(roomId), Callback<Notice>{Owner::forever(), onNotice});
}

void ClassSpeechManager::OpenStream(const QString &streamName) {
    if (room)
        room->play(streamOf(streamName));
}

void ClassSpeechManager::CloseStream() {
    if (room)
        room->closeStream();
}

void ClassSpeechManager::destory() {
    room.reset();
}

bool ClassSpeechManager::isRunning() {
    return room != nullptr;
}
