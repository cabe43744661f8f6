// A chat picture, given as {bmd}, fitted upright into the whole landscape screen. A double tap closes it.
#pragma once

#include "core/shell/View.h"

class IMImgView final : public View {
public:
    static constexpr auto ModName = "IMImgView";

    explicit IMImgView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
};
