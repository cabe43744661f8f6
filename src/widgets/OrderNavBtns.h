// A switch made of `NavBtn` segments, of which at most one is chosen.
#pragma once

#include "widgets/NavBtn.h"

class OrderNavBtns : public Node {
public:
    // The caller positions the segment. Listeners added to it afterwards find the others already unchosen.
    void AddBtn(Ref<NavBtn> btn);
    // In the order they were added.
    [[nodiscard]] const std::vector<Ref<NavBtn>> &btnArr() const { return _btnArr; }

private:
    std::vector<Ref<NavBtn>> _btnArr;
};
