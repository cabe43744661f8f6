// Crops the photo in its parameter `bmd` to a square and uploads that as the student's head picture.
#pragma once

#include "core/shell/View.h"

#include <QImage>

class CropArea;

class CutHeadImgView final : public View {
public:
    static constexpr auto ModName = "CutHeadImgView";

    explicit CutHeadImgView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void finish();
    void upload();
    void onUploadBack(const Value &reply);

    Ref<CropArea> _crop;
    QImage _head;
};
