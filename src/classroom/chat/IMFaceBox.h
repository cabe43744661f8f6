// One cell of the face picker, named by its face's code.
#pragma once

#include "classroom/chat/Faces.h"
#include "platform/display/Node.h"

class IMFaceBox final : public Node {
public:
    // Raised on the cell's parent, with {txt: the code}.
    static constexpr auto FACE_CLICK = "FACE_CLICK";
    static constexpr QSizeF kSize{150, 120};

    explicit IMFaceBox(const Faces::Face &face);
};
