// A white overlay over the whole screen for editing one field, with an OK button. It borrows the field from its
// container and, when it leaves, returns it there as a text that can no longer be edited.
#pragma once

#include "platform/display/InputField.h"

class InputArea : public Node {
public:
    InputArea(Ref<InputField> inputTxt, const Ref<Node> &beforeParent);

private:
    void startEditing();
    void returnField();
    void showContainerTexts(bool shown);

    Ref<InputField> _inputTxt;
    std::weak_ptr<Node> _beforeParent;
    QPointF _home;
};
