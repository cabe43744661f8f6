// A lesson-state frame of the classroom link. One PDU carries three things, told apart by their shape: a page switch,
// the start of a vote, and the answer to `LiveClass::requestLessonInfo`. An answer may start a vote as well.
#pragma once

#include "core/net/LinkList.h"

class LessonInfo {
public:
    explicit LessonInfo(Value frame) : _frame(std::move(frame)) {}

    [[nodiscard]] bool isPageSwitch() const { return _frame.size() == 2; }
    [[nodiscard]] bool isVote() const { return !isPageSwitch() && _frame[0] == "2"; }
    // A frame of another shape, such as a vote or a page switch that comes first, would leave the page without its
    // history.
    [[nodiscard]] bool isAnswer() const { return _frame.size() >= 3 && (!isVote() || linkList(history()).isList()); }

    // The question that is being explained, from 1; 0 when there is none.
    [[nodiscard]] int page() const { return _frame[1].toInt(); }
    // What has been drawn on that page.
    [[nodiscard]] Value history() const { return _frame[2]; }

private:
    Value _frame;
};
