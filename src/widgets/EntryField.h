// The input field as the kit's widgets use it. Under the layers' uneven stretch it keeps its glyphs undistorted and
// still fills its area, where a counter-scaled one would wrap or scroll early.
#pragma once

#include "platform/display/InputField.h"

class EntryField final : public InputField {
public:
    static constexpr int kFontSize = 50;

    EntryField(const QRectF &area, const TextFormat &format);
};
