// Shares the app on WeChat or QQ, with a lesson or a teacher as its card. Android only.
#pragma once

#include <QString>

namespace ShareManager {

// The card of the next share: its title, its description and the address of its picture.
inline QString shareStr;
inline QString shareDescStr;
inline QString imgPath;

void Init();
// Shows the menu of targets; the result is a toast.
void showShareArea();

} // namespace ShareManager
