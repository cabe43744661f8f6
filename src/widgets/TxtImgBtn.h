// One step of a `SetProgressPanel`: an icon above its caption, both grey until the step is chosen.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

class TxtImgBtn : public Node {
public:
    static constexpr qreal kSide = 200;
    static constexpr qreal kIconAreaHeight = 140;

    // The caption is centred under the icon, or starts at its left edge.
    TxtImgBtn(const QString &baseImg, const QString &choseImg, const QString &descTxt, Align align = Align::Center);

    void setChose() { show(true); }
    void setUnChose() { show(false); }

private:
    void show(bool chosen);

    Ref<Picture> _base;
    Ref<Picture> _chosen;
    Ref<BaseText> _descTxt;
};
