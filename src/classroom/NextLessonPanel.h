// The head of the classes tab: the next lesson's name over its start time, over a countdown in the last hour, or over
// the way in once it has started. It shows one class status, and says when it needs a new one.
#pragma once

#include "exams/ClassRecord.h"
#include "platform/display/Picture.h"

class NextLessonPanel final : public Node {
public:
    static constexpr qreal kHeight = 760;

    static constexpr auto ENTER = "enter";
    static constexpr auto OUTDATED = "outdated";

    explicit NextLessonPanel(const ClassRecord &record);

    // Too late to count down and too early to enter: the panel shows its picture alone, and the status must be asked
    // for again.
    [[nodiscard]] static bool isLastSecond(const ClassRecord &record) { return int(record.secondsToStart()) == 1; }

private:
    // These give where what they have added ends.
    qreal addName(const QString &name);
    qreal addLabel(qreal top, const QString &text, int size, bool bold = false);

    void addStartTime(qreal top, const ClassRecord &record);
    void addCountdown(qreal top, int seconds);
    void addEntrance(qreal top);
    void showDigits(int seconds);
    void countDown(int seconds, int outdatedAt);

    std::vector<Ref<Picture>> _digits;
};
