/*
 * Stacks a white strip and a whiteboard in one vertical scroll, and swaps what the board shows
 * page by page. The teacher's strokes are drawn at once, and the exam clip joins them when its
 * load ends.
 */
#include "classroom/LecturePane.h"

#include "classroom/WhiteBoardDrawManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

namespace {

constexpr QSizeF kSize{qorin::AppHeight, qorin::AppWidth};
constexpr qreal kBoardTop = 100;
constexpr qreal kClipScale = 2;

} // namespace

LecturePane::LecturePane(QuestionList questions) : _questions(std::move(questions)), _scroll(make<Scroll>()) {
    const auto content = make<Node>();
    content->graphics().fillRect({0, 0, kSize.width(), kBoardTop}, StyleConfig::C0);
    _board = content->addAt<Whiteboard>({0, kBoardTop});
    _board->fitLandscapeWidth();
    _scroll->setSize(kSize.width(), kSize.height());
    _scroll->_canScrollToX = false;
    _scroll->setViewPort(content);
    addChild(_scroll);
}

void LecturePane::showPage(int page, const Value &history) {
    WhiteBoardDrawManager::clear(*_board, true);
    WhiteBoardDrawManager::drawToWhiteBoardSp(*_board, history);
    _scroll->update(); // the strokes may reach below the board's ground
    _scroll->killTweens();
    _scroll->setVerticalScrollPosition(0);

    // Page 3 reads _questions[2]; page 0, or a page past the end, gets a blank question instead of
    // an index out of range.
    const auto question = page >= 1 && page <= std::ssize(_questions) ? _questions[page - 1] : make<ExamQuestion>();
    const auto show = [this, question](const Ref<Clip> &clip) {
        if (clip)
            clip->setScale(kClipScale);
        question->pageClipPad = clip;
        _board->setPage(clip);
        dispatch(PAGE_READY);
    };
    // Without this, the late clip of a page already left could land under the new page's strokes.
    _pageLoad.cancelCallbacks();
    Clip::load(question->dataClip_pad, {&_pageLoad, show});
}
