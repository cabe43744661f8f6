// The lectured page of the paper under the teacher's strokes, filling the landscape screen and scrolling downwards.
#pragma once

#include "classroom/Whiteboard.h"
#include "exams/ExamQuestion.h"
#include "widgets/Scroll.h"

class LecturePane final : public Node {
public:
    // A page's clip is on the board, or has turned out to be missing: the board then stays white under the strokes.
    static constexpr auto PAGE_READY = "page_ready";

    explicit LecturePane(QuestionList questions);

    [[nodiscard]] Whiteboard &board() const { return *_board; }
    // `page` counts from 1. The history is drawn at once, and the page's clip follows.
    void showPage(int page, const Value &history);

private:
    QuestionList _questions;
    Ref<Scroll> _scroll;
    Ref<Whiteboard> _board;
    Owner _pageLoad;
};
