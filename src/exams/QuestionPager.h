// A paper, one question at a time: the strip of numbers, and under it a window on the question's `pageClip`. A tap on a
// number or a sideways swipe turns the page, with input locked for the slide; any other drag scrolls it until it comes
// to rest. The clips stay with their questions when the pager goes.
//
//     _pager = addAt<QuestionPager>({0, 270}, paper->questions, PagerOptions{.height = 1450});
//     _pager->on(QuestionPager::SHOWN, this, &Screen::showAnswerPanel);
//     _pager->show();
#pragma once

#include "exams/ExamQuestion.h"
#include "exams/IndexStrip.h"

struct PagerOptions {
    qreal height = 0; // of the strip and the window together
    qreal stripHeight = 180;
    qreal lineHeight = 2; // under the strip; the window begins below it
    IndexStrip::Reveal reveal = IndexStrip::Reveal::WhenHidden;
    IndexStrip::End stripEnd = IndexStrip::End::LastButton;
    // Whether the window scrolls up and down before the first vertical drag. Each vertical drag lets it scroll until
    // the scroll comes to rest, and a page turn ends that too.
    bool scrollsAtFirst = false;
    std::function<QRgb(const ExamQuestion &)> colorOf;              // of a number; blue without one
    std::function<void(Node &page, const ExamQuestion &)> decorate; // adds to each new page, above its clip
};

class QuestionPager final : public Node {
public:
    static constexpr auto TURNING = "turning"; // `index` has changed, and the slide begins
    static constexpr auto SHOWN = "shown";     // after `show` and after each slide
    // A drag has turned out to be vertical: {down: whether the finger moves down}. The window is about to follow it.
    static constexpr auto VERTICAL_DRAG = "verticalDrag";

    QuestionPager(QuestionList questions, PagerOptions options);

    // Builds the current question's page anew. Call it once the clips are there.
    void show();
    // Acts like a tap on the number.
    void turnTo(int index) { _strip->choose(index); }

    [[nodiscard]] int index() const { return _index; }
    // Null for a paper without questions.
    [[nodiscard]] Ref<ExamQuestion> question() const;
    [[nodiscard]] Scroll &window() const { return *_window; }

    [[nodiscard]] qreal height() const override { return _options.height; }
    void setHeight(qreal height) override;

private:
    Ref<Scroll> addWindow();
    void fill(Scroll &window);
    void fit(Scroll &window) const;
    void releaseClips();

    void slideTo(int index);
    void endSlide();

    void beginGesture();
    void followGesture();
    void setScrollsVertically(bool scrolls);

    QuestionList _questions;
    PagerOptions _options;
    Ref<IndexStrip> _strip;
    Ref<Scroll> _window;
    Ref<Scroll> _spare; // holds the page that is sliding out
    int _index = 0;
    bool _scrollsVertically;
    std::vector<QPointF> mousePos; // the press and the moves of a drag that is still undecided
};
