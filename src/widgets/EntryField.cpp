/*
 * Once on the stage, the field takes the stage's aspect factors as its scale and divides its box
 * by them: a width of 300 under a factor of 0.75 becomes 400, which scales back to 300.
 */
#include "widgets/EntryField.h"

#include "platform/display/Stage.h"

EntryField::EntryField(const QRectF &area, const TextFormat &format) : InputField(format, area.size()) {
    setPos(area.topLeft());
    on(AddedToStage, this, [this, area] {
        const auto factors = stage().aspectCorrection();
        setScale(factors.width(), factors.height());
        setBoxSize({area.width() / factors.width(), area.height() / factors.height()});
    });
}
