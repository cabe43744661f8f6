// The row of an on-demand lesson: the subject's cover, name, teacher, price and play count, all grey once the student
// has opened the lesson.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/ListRow.h"

class FastDemandLessonList : public ListRow {
public:
    explicit FastDemandLessonList(Separator separator = Separator::Bottom);

protected:
    void showList() override;
    [[nodiscard]] BaseText &title() const { return *_title; }
    [[nodiscard]] BaseText &plays() const { return *_plays; }

private:
    Ref<CoverPicture> _cover;
    Ref<BaseText> _title;
    Ref<BaseText> _teacher;
    Ref<BaseText> _price;
    Ref<BaseText> _plays;
};
