// The lesson detail for a guest. Its one button leads to the login screen, after which the lesson opens again.
#pragma once

#include "lessons/LessonDetailBase.h"

class NoLoginLessonDetailsView final : public LessonDetailBase {
public:
    static constexpr auto ModName = "NoLoginLessonDetailsView";

    explicit NoLoginLessonDetailsView(Value param);

private:
    void fillBar(DetailBar &bar) override;
    void gotoLogin();
};
