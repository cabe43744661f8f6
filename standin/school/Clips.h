// Questions typeset as SVG clips, and a paper's clips packed as the app downloads them.
#pragma once

#include "standin/school/Paper.h"

namespace standin {

// A phone clip is 540 wide. A tablet clip is 475: the classroom doubles it and the replay fits it to 950 of the
// board's 1280 units, so the teacher's strokes meet the same words in both, and the right of the board is left for the
// teacher's working.
enum class Layout { Phone, Tablet };

// "A" for 0.
[[nodiscard]] QString optionLetter(int index);
// `position` counts from 1.
[[nodiscard]] QByteArray questionClip(const Question &question, int position, Layout layout);
// A zip archive with the entries "0001.svg", "0002.svg" and so on.
[[nodiscard]] QByteArray paperPackage(const Paper &paper, Layout layout);

} // namespace standin
