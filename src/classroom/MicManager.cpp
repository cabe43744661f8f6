/*
 * Holds at most one media room and one microphone choice for the whole program. Init and
 * connectStream must both come before publishing, and CONNECT tells listeners that the room is
 * connected.
 */
#include "classroom/MicManager.h"

#include "classroom/ClassSpeechManager.h"
#include "platform/media/MediaRoom.h"

EventDispatcher MicManager::Dis;

namespace {

using Notice = MediaRoom::Notice;

std::optional<Microphone> mic;
std::unique_ptr<MediaRoom> nc;

void onNotice(Notice notice) {
    if (notice == Notice::Connected)
        MicManager::Dis.dispatch(MicManager::CONNECT);
}

} // namespace

void MicManager::Init() {
    mic = Microphone{.gain = 50, .echoCancelling = true};
}

void MicManager::connectStream(const QString &roomId) {
    nc = std::make_unique<MediaRoom>(ClassSpeechManager::roomAddress(roomId),
                                     Callback<Notice>{Owner::forever(), onNotice});
}

void MicManager::publishLiveStream(const QString &videoName) {
    if (nc && mic)
        nc->publish(ClassSpeechManager::streamOf(videoName), *mic);
}

void MicManager::destory() {
    // The microphone choice survives, so a later connectStream needs no second Init.
    nc.reset();
}
