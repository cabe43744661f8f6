/*
 * Runs the paper while the student answers it: shows the time left, makes the panel that suits
 * each question, and hands the paper in. Fill-in answers and photos are written into the question
 * objects themselves, and the preview and the confirmation are opened with the same questions.
 * `begin` needs the bar that `buildBars` makes, and both ways of handing in need the submission
 * that `begin` makes. The confirmation and the preview answer through dispatchers shared by their
 * whole class, so the order in which this screen starts and stops listening matters.
 */
#include "exams/AnswerView.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerInputArea.h"
#include "exams/AnswerPhoto.h"
#include "exams/ChoicePanel.h"
#include "exams/ExamResultView.h"
#include "exams/LiveClass.h"
#include "exams/ShowImgView.h"
#include "exams/SureSubmitAnswerView.h"
#include "exams/UnsentAnswers.h"
#include "widgets/PhotoSource.h"

using enum ExamQuestion::Type;

namespace {

constexpr QSizeF kBarSize{qorin::AppWidth, 200};
constexpr qreal kTimeWidth = 220;
constexpr qreal kProgressHeight = 6;
constexpr qreal kPagerTop = kBarSize.height() + kProgressHeight + 2;
constexpr qreal kStripHeight = 200;

} // namespace

AnswerView::AnswerView(Value param) : ClassPaperView(ModName, std::move(param), &ClassRecord::secondsToExamEnd) {}

void AnswerView::buildBars() {
    _bar = add<TopBar>(LanguageManager::getString("AnswerViewTitleTxt"),
                       TopBarOptions{.onBack = {this, LiveClass::openClassesTab}, .size = kBarSize});
    _timeLabel = make<BaseText>("-", kTimeWidth, StyleConfig::F2, StyleConfig::C3);
    _bar->addItem(_timeLabel, TopBar::Side::Left);
    _progress = addAt({0, kBarSize.height()});
    // The bar is drawn at once, without waiting for the first `onTimeChange`. A start 60 s ago in
    // an exam of 600 s leaves 540 s, which fills nine tenths of the width.
    drawProgress((record().startTime() - Clock::wallMs()) / 1000 + record().examSeconds());
}

void AnswerView::begin() {
    UnsentAnswers::track(record(), questions());
    _submission = add<ExamSubmission>(record(), questions(),
                                      Callback<>(this, [] { ViewManager::SwapView(ExamResultView::ModName); }));
    // One registration serves every opening of the preview, since the dispatcher does not belong
    // to a single preview.
    ShowImgView::Dis.on(ShowImgView::PHOTO_CHANGE, this, &AnswerView::onChangePhoto);

    _bar->addText(LanguageManager::getString("AnswerViewSubmitExamBtnTxt"), {this, &AnswerView::onSubmitBtnClick});
    showQuestions(kPagerTop, {.height = qorin::AppHeight - kPagerTop, .stripHeight = kStripHeight});
}

// The time.

void AnswerView::onTimeChange(int secondsLeft) {
    _timeLabel->setText(Comm::secToHourAndMinAndSecStr(secondsLeft));
    // Whole minutes, rounded down: 119 s gives 1, and 59 s gives 0. The text is kept so that a
    // confirmation opened between two changes starts with it, while one that is already open hears
    // the event.
    _showMin = QString::number(secondsLeft / 60);
    SureSubmitAnswerView::Dis.dispatch(SureSubmitAnswerView::MIN_CHANGE, Value::record({{"min", _showMin}}));
    drawProgress(secondsLeft);
    if (secondsLeft == 0) {
        // From here a tap on the confirmation can no longer start the submission a second time, or
        // turn the page.
        stopListeningToConfirmation();
        _submission->startAtDeadline();
    }
}

void AnswerView::drawProgress(double secondsLeft) {
    const double whole = record().examSeconds();
    // An exam without a length gives an empty bar instead of a division by zero, and time beyond
    // the whole length, as before the start, gives a full one.
    const double share = whole > 0 && secondsLeft > 0 ? std::min(secondsLeft / whole, 1.0) : 0;
    _progress->graphics().clear().fillRect({0, 0, share * qorin::AppWidth, kProgressHeight}, StyleConfig::C1);
}

// The panels.

Ref<AnswerPanel> AnswerView::makePanel(const Ref<ExamQuestion> &question) {
    switch (question->question_type) {
    case Single:
    case Multiple:
    case TrueFalse: return make<ChoicePanel>(question);
    case FillIn: return makeFillInPanel(question);
    case Photo: return makePhotoPanel(*question);
    }
    // Reached only with a value outside the types above, each of which returns its panel.
    return nullptr;
}

Ref<AnswerPanel> AnswerView::makeFillInPanel(const Ref<ExamQuestion> &question) {
    const auto input = make<AnswerInputArea>(int(question->answers.size()));
    if (question->isAnswered())
        input->setData(question->answer);
    // The handler is kept by the input itself, so it takes a plain pointer to it; a `Ref` would
    // make the input hold itself.
    input->on(AnswerInputArea::ANSWER_CHANGE, this, [question, input = input.get()] {
        const auto texts = input->getData().value_or(QStringList());
        // Blanks that are all empty are stored as no answer at all. As soon as one is filled, the
        // empty texts are kept too, so that each text stays at the index of its blank: only the
        // second of three filled gives an empty text, the answer, and an empty text.
        question->answer = std::ranges::all_of(texts, &QString::isEmpty) ? QStringList() : texts;
    });
    input->on(AnswerInputArea::DO_ANSWER, this,
              [this, input = input.get()] { liftPanel(input->lift(), AnswerInputArea::heightDis()); });
    input->on(AnswerInputArea::CANCEL_ANSWER, this, [this] { liftPanel(0, 0); });
    return input;
}

// The panel is built for the photo as it stands now: a button to add one, or a thumbnail that
// opens the preview. It does not change by itself, so `onImageLoadComplete` calls `showPaper`
// after a new photo.
Ref<AnswerPanel> AnswerView::makePhotoPanel(const ExamQuestion &question) {
    auto panel = make<AnswerPanel>(AnswerPanel::kPhotoHeight);
    if (question.photoBitMapData.isNull()) {
        const auto button = panel->add();
        button->setName("addPhoto");
        button->addChild(BaseBitMap::icon("/res/global/bt_add.png"));
        button->centreIn(panel->area());
        button->on(PointerEvent::Click, this, &AnswerView::onChosePickPhotoPlan);
    } else {
        panel->addChild(AnswerPhoto::thumbnail(question.photoBitMapData))->centreIn(panel->area());
        panel->on(PointerEvent::Click, this, &AnswerView::previewPhoto);
    }
    return panel;
}

// Photos.

void AnswerView::onChosePickPhotoPlan() {
    // The question is taken when the menu opens, not when the photo arrives, so that the photo
    // reaches the question it was meant for even if the student has turned the page since.
    const auto store = [this, question = pager().question()](const QImage &photo) {
        onImageLoadComplete(*question, photo);
    };
    PhotoSource::openMenu(*this, {this, store});
}

void AnswerView::onImageLoadComplete(ExamQuestion &question, const QImage &photo) {
    question.photoBitMapData = photo;
    question.answer.clear(); // the name of an earlier photo's upload
    if (pager().question().get() == &question)
        showPaper();
}

void AnswerView::previewPhoto() {
    ViewManager::AddView(ShowImgView::ModName,
                         Value::record({{"qdata", Value::object(questions())}, {"index", pager().index()}}));
}

// The null image removes the old photo before the menu opens, so a student who then picks nothing
// is left without a photo.
void AnswerView::onChangePhoto() {
    onImageLoadComplete(*pager().question(), {});
    onChosePickPhotoPlan();
}

// Handing in.

// The confirmation is heard from each opening until it submits or turns to a question, so that it submits at most once.
void AnswerView::onSubmitBtnClick() {
    // A confirmation that was closed without submitting or turning to a question leaves its
    // listeners behind; they are dropped here before new ones are added.
    stopListeningToConfirmation();
    auto &confirmation = SureSubmitAnswerView::Dis;
    confirmation.on(SureSubmitAnswerView::SUBMITBTN_CLICK, this, &AnswerView::onSubmitViewSubmitBtnClick);
    confirmation.on(SureSubmitAnswerView::ANSWER_CARD_BOX_CLICK, this, &AnswerView::onAnwserCardBoxClick);
    ViewManager::AddView(SureSubmitAnswerView::ModName,
                         Value::record({{"data", Value::object(questions())}, {"min", _showMin}}));
}

void AnswerView::onSubmitViewSubmitBtnClick() {
    stopListeningToConfirmation();
    _submission->start();
}

void AnswerView::onAnwserCardBoxClick(const Value &cell) {
    stopListeningToConfirmation();
    // Cells count from 1 and pages from 0, so the cell of question 3 turns to page 2.
    pager().turnTo(cell["index"].toInt() - 1);
}

// Also called when nothing is registered, as at the first opening of the confirmation.
void AnswerView::stopListeningToConfirmation() {
    SureSubmitAnswerView::Dis.off(SureSubmitAnswerView::SUBMITBTN_CLICK, this);
    SureSubmitAnswerView::Dis.off(SureSubmitAnswerView::ANSWER_CARD_BOX_CLICK, this);
}
