// The lessons tab of a student who is logged in. With the parameter {type: 1} it opens on its on-demand page.
#pragma once

#include "lessons/LessonViewBase.h"

class LessonView final : public LessonViewBase {
public:
    static constexpr auto ModName = "LessonView";

    explicit LessonView(const Value &param);

    void revealed() override;
};
