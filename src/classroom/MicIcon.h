// Tells the student that the microphone is live: a microphone whose rings pulse once a second.
#pragma once

#include "platform/display/Picture.h"
#include "platform/events/Timer.h"

class MicIcon final : public Node {
public:
    static constexpr QSizeF kSize{200, 100};

    MicIcon();

private:
    void advance();

    int _rings = 0;
    Ref<Picture> _picture;
    Timer _timer{1s, {this, &MicIcon::advance}};
};
