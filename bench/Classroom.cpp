// The live class: the whiteboard, the sound and an hour's memory.
#include "Figure.h"

#include "classroom/ClassAudio.h"
#include "core/base/AppConfig.h"
#include "core/net/SocketManager.h"
#include "platform/media/MediaRoom.h"
#include "standin/classroom/Handwriting.h"
#include "support/AudioTwins.h"
#include "support/InClass.h"
#include "support/MediaServer.h"

#include <QCoreApplication>

#include <malloc.h>

namespace {

constexpr int kStrokes = 5000;
constexpr int kSample = 100;

struct ClassRig : StudentRig {
    ClassRig() { app.useDevice(Device::Profile::Android, kFullHd); }

    standin::Classroom &room = InClass::prepareLecture(service);
};

// Digits, strewn over the part of the board that is on screen.
Value penStroke(int number) {
    const QPointF corner(40 + number * 37 % 1180, 20 + number * 53 % 480);
    return standin::handwriting(QString::number(number % 10), corner, 0x1257C4).front();
}

size_t strokeCount() {
    return InClass::board().strokes().outlines().size();
}

double heapKiB() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

FIGURE(LiveStrokes) {
    ClassRig rig;
    InClass::enter(rig.app);
    const auto timeStrokes = [&] {
        return measureFrames(kSample, [&](int) {
            const auto before = strokeCount();
            rig.room.draw(penStroke(int(before)));
            while (strokeCount() == before)
                QCoreApplication::processEvents();
        });
    };
    const auto early = timeStrokes();
    for (int number = kSample; number < kStrokes - kSample; ++number)
        rig.room.draw(penStroke(number));
    rig.app.settle();
    const auto late = timeStrokes();
    report("A stroke from the link to the screen, 99 of 100", std::max(early.percentile(99), late.percentile(99)), "ms",
           16);
    report("The 5,000th stroke against the first ones", late.percentile(50) / early.percentile(50), "times", 1.5);
}

FIGURE(BoardHistory) {
    ClassRig rig;
    rig.room.turnTo(2);
    for (int number = 0; number < kStrokes; ++number)
        rig.room.draw(penStroke(number));
    const auto info = rig.room.lessonInfo();
    rig.room.turnTo(1);
    InClass::enter(rig.app);
    rig.service.link().ignore(1209);
    rig.room.turnTo(2);
    rig.app.settle();
    const auto frame =
        measureFrames(1, [&](int) { SocketManager::Dis.dispatch(SocketConfig::LESSON_INFO_BACK_PDU, info); });
    report("A history of 5,000 strokes drawn", frame.percentile(100), "ms", 300);
    rig.app.settle();
}

FIGURE(ClassSound) {
    const MediaServer server;
    AudioTwins sound;
    AppConfig::MEDIA_SERVER_ADDRESS = server.address();
    MediaRoom teacher(server.address() + "1", {});
    if (!runUntil([&] { return teacher.isConnected(); }))
        qFatal("The media server does not answer.");
    teacher.publish("r_1", {.echoCancelling = false});
    const auto timeToHear = [&](int hertz) {
        sound.hum(hertz);
        return timeOf([&] {
            if (!sound.waitToHear(hertz))
                qFatal("The teacher was never heard.");
        });
    };
    ClassAudio::listen("1");
    report("Class audio sounds after entering", timeToHear(440), "ms", 1000);
    report("Class audio behind the teacher", std::max({timeToHear(700), timeToHear(500), timeToHear(900)}), "ms", 500);
    ClassAudio::stop();
}

// Pages turn, the clock runs and the link beats, with no stroke or message to keep.
FIGURE(HourOfClass) {
    ClassRig rig;
    rig.room.lesson().end += standin::kHour;
    InClass::enter(rig.app);
    const auto sit = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            rig.room.turnTo(minute % 5 + 1);
            rig.app.advance(1min);
        }
        rig.service.clearLog();
        rig.service.link().clearLog();
    };
    sit(5);
    const double before = heapKiB();
    sit(60);
    report("Heap growth in an hour of class", heapKiB() - before, "KiB", 256);
}
