// Questions typeset as SVG clips, and a paper's clips packed as the app downloads them.
#pragma once

#include "standin/school/Paper.h"

namespace standin {

// A phone clip is 540 wide. A tablet clip is 640, so that at scale 2 it fills the whiteboard.
enum class Layout { Phone, Tablet };

// "A" for 0.
[[nodiscard]] QString optionLetter(int index);
// `position` counts from 1.
[[nodiscard]] QByteArray questionClip(const Question &question, int position, Layout layout);
// A zip archive with the entries "0001.svg", "0002.svg" and so on.
[[nodiscard]] QByteArray paperPackage(const Paper &paper, Layout layout);

} // namespace standin
