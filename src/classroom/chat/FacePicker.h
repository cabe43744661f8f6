// The faces on pages of two rows, which are turned sideways.
#pragma once

#include "classroom/chat/ChatBox.h"

class FacePicker final : public ChatBox {
public:
    // Hears the code of the face that was tapped.
    explicit FacePicker(const Callback<const QString &> &onFace);

private:
    void showPage(int page);

    Ref<Node> _dots;
};
