/*
 * Asks for confirmation before a paper is submitted, showing the minutes, the number of open
 * questions and a card of numbered cells. It neither sends the paper nor turns to a question
 * itself, but dispatches both wishes through the static `Dis`. `init` places the texts and the
 * button; `entered` adds the card and starts listening for new minutes. The submission's reply
 * comes back through `HttpManager::Dis`.
 */
#include "exams/SureSubmitAnswerView.h"

#include <algorithm>

#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "exams/AnwserCardBox.h"
#include "exams/ExamSubmission.h"
#include "widgets/BaseBtn.h"
#include "widgets/Scroll.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;

EventDispatcher SureSubmitAnswerView::Dis;

namespace {

constexpr qreal kWidth = qorin::AppWidth;
constexpr QRectF kMinutesArea{0, 220, kWidth, 60};
constexpr qreal kCountGap = 50; // between the minutes line and the count line
constexpr QRectF kSubmitArea{0, qorin::AppHeight - 140, kWidth, 140};
constexpr qreal kCardTop = 440;
constexpr int kColumns = 5;
constexpr qreal kCellStride = 203;
constexpr QPointF kFirstCell{41, 10};

QString text(const QString &keyEnd) {
    return LanguageManager::getString("SureSubmitAnswerView" + keyEnd);
}

// A sentence with a blue figure in it, its parts side by side and centred on one another, its left edge at 0.
Ref<Node> sentence(const QString &before, const QString &figure = {}, const QString &after = {}) {
    auto line = make<Node>();
    std::vector<Ref<BaseText>> parts;
    // Each part starts at the right edge of the one before. Empty parts are skipped, so a sentence
    // without a figure is a single text.
    const auto addPart = [&](const QString &part, int size, QRgb color) {
        if (!part.isEmpty())
            parts.push_back(line->addAt<BaseText>({parts.empty() ? 0 : parts.back()->right(), 0}, part, BaseText::kFit,
                                                  size, color));
    };
    addPart(before, F2, C3);
    addPart(figure, F1, C1);
    addPart(after, F2, C3);
    // The tallest part is known only once all exist, so centring takes a second pass.
    qreal height = 0;
    for (const auto &part : parts)
        height = std::max(height, part->height());
    for (const auto &part : parts)
        part->centreY(height);
    line->keepAspect();
    return line;
}

} // namespace

// The argument has been moved into the base by now, so the list is read through `this->param()`.
SureSubmitAnswerView::SureSubmitAnswerView(Value param)
    : View(ModName, std::move(param)), _questions(this->param()["data"].as<QuestionList>()) {}

void SureSubmitAnswerView::init() {
    View::init();
    drawBackground(C0);
    add<TopBar>(text("TitleTxt"), TopBarOptions{.onBack = {this, &SureSubmitAnswerView::close},
                                                .bold = true,
                                                .lineWidth = 1,
                                                .lineTop = TopBar::kHeight - 1});
    showMinutes(param());
    addCountLine();
    addAt<BaseBtn>(kSubmitArea.topLeft(), kSubmitArea.size(), text("SubmitExamBtnTxt"))
        ->on(PointerEvent::Click, this, &SureSubmitAnswerView::submit);
    complate();
}

void SureSubmitAnswerView::entered() {
    addAnswerCard();
    Dis.on(MIN_CHANGE, this, &SureSubmitAnswerView::showMinutes);
}

// Serves the view's own parameter at first and each `MIN_CHANGE` later; both carry `min`. The line
// is built anew because the parts stand by the figure's width: going from 10 to 9 shifts the text
// after it and the centre.
void SureSubmitAnswerView::showMinutes(const Value &time) {
    if (_minutesLine)
        _minutesLine->removeFromParent();
    _minutesLine =
        addChild(sentence(text("ExamTimeCase1Part1Txt"), time["min"].toText(), text("ExamTimeCase1Part2Txt")));
    _minutesLine->centreIn(kMinutesArea);
}

void SureSubmitAnswerView::addCountLine() {
    // With 20 questions and 17 answered, 3 are open. A paper without questions has none open and
    // gets the sentence without a figure.
    const auto open = std::ssize(_questions) - std::ranges::count_if(_questions, &ExamQuestion::isAnswered);
    const auto line = addChild(
        open == 0 ? sentence(text("ExamTimeCase2Part3Txt"))
                  : sentence(text("ExamTimeCase1Part3Txt"), QString::number(open), text("ExamTimeCase1Part4Txt")));
    line->centreX(kWidth);
    // Shifts the line so that its visible top, not its origin, lies 50 below the minutes. This
    // needs `_minutesLine`, so `showMinutes` has to run first.
    line->setY(line->y() + _minutesLine->bottom() + kCountGap - line->bounds().top());
}

void SureSubmitAnswerView::addAnswerCard() {
    using enum AnwserCardBox::Kind;
    const auto grid = make<Node>();
    for (const auto &question : _questions) {
        // The cells already in the grid give the next position, so both values are read before the
        // cell is added. For the seventh question the count is 6: row 1, column 1, at (244, 213),
        // with number 7.
        const auto [row, column] = std::div(grid->childCount(), kColumns);
        const int number = grid->childCount() + 1;
        grid->addAt<AnwserCardBox>(kFirstCell + QPointF(column, row) * kCellStride, number,
                                   question->isAnswered() ? Answered : Unanswered)
            ->on(PointerEvent::Click, this, [this, number] {
                // The index counts from 1, unlike the positions in `QuestionPager`.
                Dis.dispatch(ANSWER_CARD_BOX_CLICK, Value::record({{"index", number}}));
                close();
            });
    }
    // The area lets a drag start between the cells, and leaves 41 free under the last row when the
    // card is scrolled to its end.
    grid->graphics().hitRect({0, 0, kWidth, grid->bounds().bottom() + kFirstCell.x()});

    const auto scroll = make<Scroll>();
    scroll->setY(kCardTop);
    scroll->setSize(kWidth, kSubmitArea.top() - kCardTop);
    scroll->setViewPort(grid);
    addChild(scroll);
}

void SureSubmitAnswerView::submit() {
    // The listener is in place before the event goes out, so a reply that comes while the event is
    // still being handled is heard too.
    HttpManager::Dis.once(ApiConfig::SUMMIT_EXAM_MESSAGE, this, &SureSubmitAnswerView::onSubmitExamBack);
    Dis.dispatch(SUBMITBTN_CLICK);
}

// Closes only when the service finds the submission too early; on other replies this handler
// leaves the view open.
void SureSubmitAnswerView::onSubmitExamBack(const Value &reply) {
    if (ExamSubmission::isTooEarly(reply))
        close();
}
