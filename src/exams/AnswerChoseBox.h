// The box for one option of a choice or true/false question. Every tap toggles it.
#pragma once

#include "widgets/BaseText.h"

class AnswerChoseBox final : public Node {
public:
    // One of them follows each tap.
    static constexpr auto CHOSE = "chose";
    static constexpr auto UN_CHOSE = "un_chose";

    enum class Kind { Letter, Wide };

    explicit AnswerChoseBox(const QString &answer = {}, Kind kind = Kind::Letter);

    [[nodiscard]] const QString &answer() const { return _label->text(); }
    [[nodiscard]] bool isChosen() const { return _status; }
    // Neither raises an event.
    void setChose() { show(true); }
    void unChose() { show(false); }

private:
    void show(bool chosen);

    QRectF _area;
    Ref<BaseText> _label;
    bool _status = false;
};
