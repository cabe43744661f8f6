// A header of the filter bar: a label and an arrow that show whether its panel is open. A tap opens or closes it, and
// closes the others of its group.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

class CheckButton : public Node {
public:
    static constexpr auto SELECT = "SELECT";
    static constexpr auto UNSELECT = "UNSELECT";

    CheckButton(QSizeF size, const QString &text, QString openPicture, QString closedPicture);

    [[nodiscard]] bool select() const { return _select; }
    // Raises nothing but UNSELECT, and that only with `codeUnSelectEvent`.
    void setSelect(bool select);
    // An empty text is ignored. The arrow stays where it is.
    void setText(const QString &text);

    std::vector<std::weak_ptr<CheckButton>> buttonGroup;
    bool codeUnSelectEvent = true;

private:
    void toggle();
    void show(bool open);

    QString _openPicture;
    QString _closedPicture;
    Ref<BaseText> _label;
    Ref<Picture> _arrow;
    bool _select = false;
};
