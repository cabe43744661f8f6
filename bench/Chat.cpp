// The class chat, late in a talkative lesson.
#include "Figure.h"

#include "classroom/chat/IMMessageData.h"
#include "support/InClass.h"

FIGURE(ChatMessage) {
    StudentRig rig;
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    InClass::prepareLecture(rig.service);
    InClass::enter(rig.app);
    const auto say = [](int number) {
        IMMessageData::AddDataSelf(ChatRecord::Type::Text, QString("第%1步我是先通分再相加的").arg(number));
    };
    for (int number = 0; number < 2000; ++number)
        say(number);
    // After sorting, percentile(95) of 100 frames reads index (9500 + 99) / 100 - 1 = 94, so the
    // five slowest frames do not count. Work left over from the 2,000 messages falls on the first
    // frames, as none has run since.
    report("New message after 2,000, 95 of 100", measureFrames(100, say).percentile(95), "ms", 16);
    report("Opening that history", timeOf([&] { rig.app.tapNamed("openHistory"); }), "ms");
    report("New message in that history, 95 of 100", measureFrames(100, say).percentile(95), "ms", 16);
}
