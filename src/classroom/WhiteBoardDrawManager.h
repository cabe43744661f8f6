// Carries out the teacher's whiteboard commands, live in the classroom and recorded in the replay. A command is a list:
//
//     ["draw", kind, colour, thickness, x, y, ...]   kind 0 line, 1 circle, 2 pen, 3 and more a regular polygon
//     ["rubber", "rubber_clear"]   ["rubber", "rubber_undo"]
#pragma once

#include "classroom/Whiteboard.h"

namespace WhiteBoardDrawManager {

// Whether the command was the one that clears the board. A stroke that cannot be drawn is added empty, so that the
// teacher's next undo removes the same stroke here as there.
bool replayDraw(const Value &command, Whiteboard &board);
// The same for a command as the classroom link carries it: JSON in a byte buffer.
void drawEncoded(const Value &buffer, Whiteboard &board);
// Carries out the commands of a page's history, in order.
void drawToWhiteBoardSp(Whiteboard &board, const Value &history);

// Removes the strokes, and with `clearAll` the page too.
void clear(Whiteboard &board, bool clearAll = false);
void undo(Whiteboard &board);

// The type that marks a command among the link's messages and a history's items.
inline constexpr int kCommandType = 8;

} // namespace WhiteBoardDrawManager
