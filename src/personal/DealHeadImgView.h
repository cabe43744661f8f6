// Shows the student's head picture large, and fetches a new one from the photo library or the camera for cropping.
#pragma once

#include "core/shell/View.h"

class Picture;

class DealHeadImgView final : public View {
public:
    static constexpr auto ModName = "DealHeadImgView";

    explicit DealHeadImgView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void showHead();

    Ref<Picture> _preview;
};
