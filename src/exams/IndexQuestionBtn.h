// The round button with a question's number. It only draws its two states; `IndexStrip` keeps one of a row chosen.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

class IndexQuestionBtn final : public Node {
public:
    // When it becomes chosen, by a tap or by `setChose`.
    static constexpr auto BOX_CLICK = "box_click";
    static constexpr QSizeF kSize{200, 140};
    static constexpr QRgb kDefaultColor = 0x167EFC;

    // `StyleConfig::C4` makes the circle grey, as for a wrong answer; with any other colour it is blue.
    explicit IndexQuestionBtn(const QString &number, QRgb color = kDefaultColor);

    void setChose();
    void unChose() { show(false); }

private:
    void show(bool chosen);

    QRgb _color;
    Ref<Picture> _circle;
    Ref<Picture> _chosenCircle;
    Ref<BaseText> _number;
    bool _status = false;
};
