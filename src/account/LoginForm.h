// The face of the login screen: logo, the two boxes, the remember box, the button and the links.
#pragma once

#include "account/SignInRecord.h"
#include "platform/display/Node.h"

class BaseInput;
class ChoseBox;

class LoginForm final : public Node {
public:
    // Raised once both boxes are filled in.
    static constexpr auto SUBMIT = "submit";

    LoginForm();

    // Shows the stored sign-in record, if there is one.
    void prefill();
    // What the boxes hold, and whether the password is to be remembered.
    [[nodiscard]] SignInRecord entry() const;

private:
    void addBoxes();
    void addRememberBox();
    void addLinks();
    void submit();

    Ref<BaseInput> _account;
    Ref<BaseInput> _password;
    Ref<ChoseBox> _remember;
};
