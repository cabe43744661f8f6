// A room on the media server, in which one live stream at a time is played or published.
//
//     _room = std::make_unique<MediaRoom>(address, Callback<MediaRoom::Notice>{this, &Lesson::onRoomNotice});
//     _room->play("r_104"); // once it is `Connected`
//
// Destroying the room ends everything at once, even a connection that is still being made.
#pragma once

#include "platform/events/Owner.h"
#include "platform/media/AudioEngine.h"

class MediaRoom : public Owner {
public:
    enum class Notice {
        Connected,
        Refused, // the address is of a kind that the app must not open
        Failed,  // the server cannot be reached, or it turned down or dropped the stream
        StreamNotFound,
        Publishing,
        NoMicrophone,
    };

    // Starts connecting to an "rtmp:" or "rtmps:" address. Notices come in later turns of the loop.
    MediaRoom(const QString &address, Callback<Notice> onNotice);
    ~MediaRoom() override;
    MediaRoom(const MediaRoom &) = delete;
    MediaRoom &operator=(const MediaRoom &) = delete;

    [[nodiscard]] bool isConnected() const { return _connected; }

    // Each of these replaces the room's stream, and does nothing until the room is connected. A played stream stays
    // open while nobody publishes it. The microphone captures only for as long as its stream lasts.
    void play(const QString &name);
    void publish(const QString &name, Microphone microphone = {});
    void closeStream();

private:
    class Approach;
    class Listening;
    class Speaking;

    void notify(Notice notice);
    void finish(Notice reason);

    QUrl _address;
    Callback<Notice> _onNotice;
    bool _connected = false;
    std::unique_ptr<Owner> _activity; // one of the three classes above
};
