/*
 * Keeps the open state, the label's colour and the arrow together in show(), which raises nothing
 * itself. A tap goes through toggle, which reports the change and then closes the rest of the
 * group by setSelect.
 */
#include "widgets/CheckButton.h"

#include "core/base/BitMapDataManager.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr qreal kArrowGap = 10;
constexpr Stroke kOutline{StyleConfig::C5, 2};

} // namespace

CheckButton::CheckButton(QSizeF size, const QString &text, QString openPicture, QString closedPicture)
    : _openPicture(std::move(openPicture)), _closedPicture(std::move(closedPicture)) {
    const QRectF area({}, size);
    graphics().fillRect(area, StyleConfig::C0).strokeRect(area, kOutline);
    // Taps on the label or the arrow count as taps on the button.
    setChildrenTakeInput(false);

    const auto content = add();
    _label = content->add<BaseText>(text, BaseText::kFit, StyleConfig::F3);
    _arrow = content->addAt<Picture>({_label->right() + kArrowGap, 0});
    // Gives the arrow its picture, and with it the height that centring needs.
    show(false);
    _arrow->centreY(_label->height());
    content->centreIn(area);
    // The label then leaves out its own counter-scaling, so it and the arrow keep their
    // proportions together.
    content->keepAspect();

    on(PointerEvent::Click, this, &CheckButton::toggle);
}

void CheckButton::setSelect(bool select) {
    // Worked out before show() overwrites the state, so closing a closed header raises nothing.
    const bool closes = _select && !select;
    show(select);
    if (closes && codeUnSelectEvent)
        dispatch(UNSELECT);
}

void CheckButton::setText(const QString &text) {
    if (!text.isEmpty())
        _label->setText(text);
}

void CheckButton::toggle() {
    show(!_select);
    dispatch(_select ? SELECT : UNSELECT);
    for (const auto &member : buttonGroup) {
        // The group may list this button too, and members that are gone; both are passed over.
        if (const auto other = member.lock(); other && other.get() != this)
            other->setSelect(false);
    }
}

void CheckButton::show(bool open) {
    _select = open;
    _label->setColor(open ? StyleConfig::C1 : StyleConfig::C2);
    _arrow->setImage(BitMapDataManager::getBitMapData(open ? _openPicture : _closedPicture));
}
