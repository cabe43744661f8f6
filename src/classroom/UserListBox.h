// A cell of the member list: a head with the name below it.
#pragma once

#include "classroom/ClassMember.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"

class UserListBox final : public Node {
public:
    static constexpr QSizeF kSize{295, 320};

    UserListBox();

    void show(const ClassMember &member);
    void loadHead() { _head->fetch(); }

private:
    Ref<HeadPicture> _head;
    Ref<BaseText> _name;
};
