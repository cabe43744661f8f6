#include "exams/QuestionPager.h"

#include "platform/display/Clip.h"
#include "support/AppTest.h"

namespace {

QuestionList paper(int count) {
    QuestionList questions;
    for (int index = 0; index < count; ++index) {
        auto question = make<ExamQuestion>();
        question->index = index;
        question->pageClip = make<Clip>();
        question->pageClip->graphics().fillRect({0, 0, 1080, 3000}, StyleConfig::C0);
        questions.push_back(question);
    }
    return questions;
}

class Pagers : public AppTest {};

// The buttons stand a stride apart from 0; a tap scrolls a partly hidden one, by its own 200 units, to the left edge,
// no further than the row's end: the last button's right edge, or one stride after its left edge.
TEST_F(Pagers, ATapBringsAPartlyHiddenNumberToTheLeftEdgeAsFarAsTheRowEnds) {
    struct Case {
        const char *screen;
        IndexStrip::End end;
        int questions;
        int chosen; // from 0
        qreal offset;
    };
    const Case cases[] = {
        {"answering, six questions", IndexStrip::End::LastButton, 6, 5, 0},
        {"answering, seven questions", IndexStrip::End::LastButton, 7, 5, 200},
        {"result, a shown number", IndexStrip::End::LastButton, 10, 3, 0},
        {"result, ten questions", IndexStrip::End::LastButton, 10, 8, 740},
        {"lesson detail, ten questions", IndexStrip::End::Stride, 10, 8, 720},
    };
    for (const auto &[screen, end, questions, chosen, offset] : cases) {
        SCOPED_TRACE(screen);
        std::vector<IndexStrip::Entry> entries;
        for (int number = 1; number <= questions; ++number)
            entries.push_back({number});
        const auto strip =
            place<IndexStrip>({0, 0}, QSizeF(1080, 180), entries, Callback<int>(), IndexStrip::Reveal::WhenHidden, end);
        strip->choose(chosen);
        EXPECT_NEAR(app.positionOf(QString::number(chosen + 1)).x(), IndexStrip::kStride * chosen - offset + 100, 1);
        strip->removeFromParent();
    }

    // The replay's bar moves at the end of a question only, and then the least way that shows the next number.
    std::vector<IndexStrip::Entry> entries;
    for (int number = 1; number <= 10; ++number)
        entries.push_back({number});
    const auto bar = place<IndexStrip>({0, 0}, QSizeF(900, 140), entries, Callback<int>(), IndexStrip::Reveal::Never);
    bar->choose(8);
    EXPECT_FALSE(app.shows("9"));
    bar->bringIntoView(8);
    EXPECT_NEAR(app.positionOf("9").x(), 900 - IndexStrip::kStride + 100, 1); // its stride ends at the right edge
}

// The page begins under the strip's line, and scrolls up and down once a drag has shown itself vertical, until it
// rests; the exam review and the on-demand detail let it scroll from the start.
TEST_F(Pagers, ThePageScrollsOnlyFromAVerticalDragUntilItRests) {
    struct Case {
        const char *screen;
        PagerOptions options;
        qreal pageTop;
    };
    const Case cases[] = {
        {"answering", {.height = 1700, .stripHeight = 200}, 202},
        {"exam review", {.height = 1650, .lineHeight = 1, .scrollsAtFirst = true}, 181},
    };
    for (const auto &[screen, options, pageTop] : cases) {
        SCOPED_TRACE(screen);
        const auto pager = place<QuestionPager>({0, 0}, paper(3), options);
        pager->show();
        app.settle();
        auto &window = pager->window();
        EXPECT_EQ(window.y(), pageTop);
        const auto nudge = [this, &window] {
            const qreal before = window.verticalScrollPosition();
            app.press({540, 1000});
            app.moveTo({540, 980}, 1ms);
            app.release();
            app.settle();
            return window.verticalScrollPosition() != before;
        };
        EXPECT_EQ(nudge(), options.scrollsAtFirst);
        EXPECT_FALSE(nudge());
        app.drag({540, 1400}, {540, 800});
        EXPECT_GT(window.verticalScrollPosition(), 0);
        EXPECT_FALSE(nudge());
        pager->removeFromParent();
    }
}

} // namespace
