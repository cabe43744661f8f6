// What a row of the student's own lessons shows, booked or past: the teacher's head, the lesson's name, a line on the
// teacher, a line with the start, and a price at the right. The row fills in the texts, and hears the touches.
#pragma once

#include "lessons/LessonRecord.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"

class OwnLessonCard final : public Node {
public:
    static constexpr QSizeF kSize{1080, 250};

    OwnLessonCard();

    // "免费", or the price with two decimals.
    [[nodiscard]] static QString priceText(const LessonRecord &lesson);

    const Ref<HeadPicture> head; // it fetches only when told to
    const Ref<BaseText> title;
    const Ref<BaseText> teacher;
    const Ref<BaseText> start;
    const Ref<BaseText> status;
};
