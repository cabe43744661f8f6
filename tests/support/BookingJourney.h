// The fixture for the journeys that pass through a lesson's detail.
#pragma once

#include "core/session/MyOrderedLessonData.h"
#include "core/shell/NavManager.h"
#include "lessons/LessonRecord.h"
#include "standin/school/Records.h"
#include "support/AccountJourney.h"

class BookingJourney : public AccountJourney {
protected:
    static inline const standin::Match kCancel{"1101", "type", 1};
    static inline const standin::Match kBook{"1101", "type", 2};
    static inline const standin::Match kSwap{"1101", "type", 4};
    static constexpr auto kRefused = "预约失败";

    static standin::Fault sayNothing() { return standin::Fault::answer(Value::record()); }

    // From the timetable.
    void open(const sample::Offer &lesson) {
        app.scrollTo(lesson.name);
        app.tap(lesson.name);
    }

    // As another list would, with a record that the test may change first.
    LessonRecord recordFor(int lessonId, const LessonRecord::Opening &opening = {}) {
        LessonRecord record(standin::lessonRecord(service.school(), lesson(lessonId)));
        record.prepareDetail(opening);
        return record;
    }
    void push(const LessonRecord &record) {
        NavManager::pushOverBar("LessonDetailsView", record.value());
        app.settle();
    }

    standin::Lesson &lesson(int id) { return *service.school().lesson(id); }
    void moveLesson(int id, double start) {
        auto &moved = lesson(id);
        moved.end += start - moved.start;
        moved.start = start;
    }

    // The seat, rating and payment requests since the last call.
    QStringList steps() {
        const std::pair<standin::Match, QString> names[] = {
            {kBook, "book"}, {kCancel, "cancel"}, {kSwap, "swap"}, {"1208", "rate"}, {"/pay/payment", "pay"}};
        QStringList seen;
        for (const auto &request : service.requests()) {
            for (const auto &[match, name] : names) {
                if (match.fits(request))
                    seen << name;
            }
        }
        service.clearLog();
        return seen;
    }
};
