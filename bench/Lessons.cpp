// The lessons tab: a very long timetable arriving, being searched and being flung, and the memory of an ordinary one.
#include "Figure.h"

#include "lessons/OrderLessonListData.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "standin/school/Records.h"

namespace {

constexpr int kLessons = 10'000;
const standin::Match kTimetable{"1003", "searchType", 2};

// The sample lessons over and over, in no order of time.
standin::Reply longTimetable(standin::School &school) {
    const auto list = Value::list();
    for (int index = 0; index < kLessons; ++index) {
        auto lesson = school.lessons[size_t(index) % school.lessons.size()];
        lesson.id = 100'000 + index;
        lesson.name += QString(" 第%1讲").arg(index + 1);
        // 7919 shares no divisor with 10,000, so each offset from 0 to 9999 hours comes exactly
        // once: lessons 0, 1, 2 and 3 start 0, 7919, 5838 and 3757 hours from now. No two share a
        // start, and sorting them has real work to do.
        lesson.start = Clock::wallMs() + (index * 7919 % kLessons) * standin::kHour;
        lesson.end = lesson.start + standin::kHour;
        list.push(standin::lessonRecord(school, lesson));
    }
    return standin::successData({{"list", list}});
}

} // namespace

FIGURE(LongTimetable) {
    StudentRig rig;
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    // The reply is built once, while the handler is set up, so making 10,000 records stays out of
    // the timing.
    rig.service.pdu(kTimetable,
                    [reply = longTimetable(rig.service.school())](const standin::Request &) { return reply; });
    // Set before the login that asks for the timetable. The reply is held until `release`, where
    // the timing starts.
    rig.service.failNext(kTimetable, standin::Fault::hang());
    rig.app.logIn(sample::student);

    const double shown = timeOf([&] {
        rig.service.release();
        std::ignore = measureTurnsUntil([] { return OrderLessonListData::getData().has_value(); });
        // The data can be there before it is drawn, so one more frame is included.
        std::ignore = measureFrames(1);
    });
    report("Timetable of 10,000 lessons, from its reply to the screen", shown, "ms", 300);
    rig.app.settle();

    Samples frames;
    // Eight upward flings of 120 frames give 960 samples. The 99th percentile is index 950, which
    // leaves out the nine slowest.
    for (int fling = 0; fling < 8; ++fling) {
        rig.app.press({540, 1600});
        rig.app.moveTo({540, 700});
        rig.app.release();
        frames += measureFrames(120);
    }
    report("Flinging it, 99 of 100 frames", frames.percentile(99), "ms", 8);
    rig.app.settle();

    rig.app.tapNamed("search");
    const QStringList texts{"的", "王老师", "第1", "量子力学", ""};
    // 20 edits go through the five texts four times. The change event is sent inside the step, so
    // the search it sets off at once and the repaint fall into the same frame.
    const auto edits = measureFrames(20, [&](int edit) {
        stage().focus()->setText(texts[edit % texts.size()]);
        stage().focus()->dispatch(Event(InputField::Changed, true));
    });
    report("Searching it, the slowest of 20 edits", edits.percentile(100), "ms", 50);
}

FIGURE(LessonsTabMemory) {
    StudentRig rig;
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    rig.app.logIn(sample::student);
    rig.app.scrollTo("分数乘除法");
    report("Resident on the lessons tab with 40 lessons, stand-in included", residentMiB(), "MiB", 150);
}
