// The lessons tab of a guest. It opens the guest twins of the other screens, which bring the tab bar back themselves.
#pragma once

#include "lessons/LessonViewBase.h"

class NoLoginLessonView final : public LessonViewBase {
public:
    static constexpr auto ModName = "NoLoginLessonView";

    explicit NoLoginLessonView(Value param)
        : LessonViewBase(ModName, std::move(param),
                         {.lessonDetail = "NoLoginLessonDetailsView",
                          .demandDetail = "NoLoginDemandDetailView",
                          .demandList = "NoLoginDemandListView",
                          .asGuest = true}) {}
};
