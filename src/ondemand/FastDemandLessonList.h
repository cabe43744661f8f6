// The row of an on-demand lesson: the subject's cover, name, teacher, price and play count, all grey once the student
// has opened the lesson.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/ListRow.h"

class FastDemandLessonList : public ListRow {
public:
    enum class Covers {
        WhenShown,
        // Read only once the list has come to rest, and kept on the record as `bmd`, for any row that shows it later.
        AtRest,
    };

    explicit FastDemandLessonList(Separator separator = Separator::Bottom, Covers covers = Covers::WhenShown);

protected:
    void showList() override;
    void loadPictures() override;
    [[nodiscard]] BaseText &title() const { return *_title; }
    [[nodiscard]] BaseText &plays() const { return *_plays; }
    // Stacks the title at `titleY`, then the teacher line and the price, each the given gap under the line above.
    void stackLines(qreal titleY, qreal teacherGap, qreal priceGap);

private:
    Covers _covers;
    Ref<CoverPicture> _cover;
    Ref<BaseText> _title;
    Ref<BaseText> _teacher;
    Ref<Node> _priceLine;
    Ref<BaseText> _price;
    Ref<BaseText> _plays;
};
