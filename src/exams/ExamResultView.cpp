/*
 * Shows a marked paper, with its scores above the questions and a state bar below them.
 * `buildBars` draws placeholders and subscribes to the socket messages, then `begin` asks for the
 * stored answers. Their arrival drives the rest: the questions are marked, the scores filled in
 * and the questions put on show, with a panel chosen by type. A photo is fetched when its panel is
 * first needed and is then kept on the question. Meanwhile the class's frames may replace this
 * view with another.
 */
#include "exams/ExamResultView.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/SocketManager.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerPhoto.h"
#include "exams/ClassData.h"
#include "exams/ExamOverInputArea.h"
#include "exams/LessonInfo.h"
#include "exams/LiveClass.h"
#include "exams/MarkedChoicePanel.h"
#include "exams/Marking.h"
#include "exams/StoredAnswers.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;
using enum ExamQuestion::Type;

namespace {

constexpr int kLongestTitle = 10;
constexpr QRectF kStatusBand{0, TopBar::kHeight, qorin::AppWidth, 120};
constexpr qreal kBandMargin = 32;
constexpr QRectF kStateBar{0, qorin::AppHeight - 140, qorin::AppWidth, 140};
constexpr auto kNothing = "--";

QString titleOf(const QString &lessonName) {
    // Counting in UTF-32 keeps the cut from splitting a surrogate pair. A name of 10 code points
    // stays whole, while one of 11 becomes its first 10 and "...".
    const auto characters = lessonName.toStdU32String();
    return characters.size() > kLongestTitle ? QString::fromStdU32String(characters.substr(0, kLongestTitle)) + "..."
                                             : lessonName;
}

Ref<AnswerPanel> choicePanel(const ExamQuestion &question) {
    const auto mine = question.answerText();
    // A length of -1 takes the whole list, so a multiple choice shows all its right letters and
    // the other types only the first.
    const auto right = Marking::rightAnswers(question).mid(0, question.question_type == Multiple ? -1 : 1);
    return make<MarkedChoicePanel>(
        ExamOverInputArea::kMine + (mine.isEmpty() ? kNothing : mine),
        ExamOverInputArea::kRight
            + (right.isEmpty() ? LanguageManager::getString("global_answer_null") : right.join(',')),
        StyleConfig::C2);
}

Ref<AnswerPanel> fillInPanel(const ExamQuestion &question) {
    auto panel = make<ExamOverInputArea>(int(question.answers.size()));
    panel->setData(Marking::rightAnswers(question), question.answer);
    return panel;
}

void applyChatRight(const Value &frame) {
    // A frame that carries no chat right leaves the current one as it is.
    if (const auto right = ClassData::rightIn(frame, ClassData::kChatRight))
        ClassData::setIMPower(*right);
}

void returnToClass() {
    ViewManager::SwapView("ClassCenterView", Value::record({{"autoInter", true}, {"type", 2}}));
}

} // namespace

ExamResultView::ExamResultView(Value param) : ClassPaperView(ModName, std::move(param), &ClassRecord::secondsToEnd) {}

void ExamResultView::buildBars() {
    // The title is cut to its first characters, and never again to fit beside the score.
    _bar = add<TopBar>(
        titleOf(record().name()),
        TopBarOptions{.onBack = {this, LiveClass::openClassesTab}, .bold = true, .titleWidth = qorin::AppWidth});
    _totalLabel = make<BaseText>("", BaseText::kFit, F2, C2, Align::Right);
    _bar->addItem(_totalLabel);

    graphics().fillRect(kStatusBand, C6);
    const auto addLabel = [this](Align align) {
        // Both labels span the same width of the band, and only their alignment keeps the two
        // texts apart.
        auto label = add<BaseText>(kNothing, kStatusBand.width() - 2 * kBandMargin, F2, C2, align);
        label->centreIn(kStatusBand);
        return label;
    };
    _scoreLabel = addLabel(Align::Left);
    _wrongLabel = addLabel(Align::Right);
    showScores(kNothing, kNothing, kNothing);
    addStateBar();

    SocketManager::Dis.on(SocketConfig::LESSON_INFO_BACK_PDU, this, &ExamResultView::onLessonInfo);
    SocketManager::Dis.on(SocketConfig::IM_POWER_CHANGE_PDU, this, applyChatRight);
}

void ExamResultView::showScores(const QString &total, const QString &score, const QString &wrong) {
    _bar->setText(_totalLabel, LanguageManager::getString("ExamResultViewTotalScoreTxt") + total);
    _scoreLabel->setText(LanguageManager::getString("ExamResultViewMyScoreTxt") + score);
    _wrongLabel->setText(LanguageManager::getString("ExamResultViewWrongQuestionIdsTxt") + wrong);
}

void ExamResultView::begin() {
    StoredAnswers::fetch(record().lessonId(), {this, &ExamResultView::onAnswersBack});
}

void ExamResultView::onAnswersBack(const Value &answers) {
    // The answers must be in the questions before the count, which reads them from there.
    Marking::takeAnswers(questions(), answers);
    const auto result = Marking::countScore(questions());
    showScores(Marking::scoreText(result.total), Marking::scoreText(result.score),
               QString("%1/%2").arg(result.wrong.size()).arg(questions().size()));

    // `wrong` holds question numbers from 1 while `index` starts at 0, so index 4 is looked up as
    // 5. The lambda has its own copy of the list and can outlive this call.
    const auto colorOf = [wrong = result.wrong](const ExamQuestion &question) {
        return wrong.contains(question.index + 1) ? C4 : IndexQuestionBtn::kDefaultColor;
    };
    showQuestions(kStatusBand.bottom(),
                  {.height = kStateBar.top() - kStatusBand.bottom(), .lineHeight = 0, .colorOf = colorOf},
                  {this, &ExamResultView::showStateText});
}

// The bar stands from the start, so that a student who stepped out of the class has his way back in even when his
// answers never arrive; it says what it waits for once the paper is on show.
void ExamResultView::addStateBar() {
    const auto bar = add();
    bar->setName("stateBar");
    bar->graphics().fillRect(kStateBar, C1);
    _stateLabel = bar->add<BaseText>(leadsBack() ? "返回课堂" : "老师阅卷中", kStateBar.width(), F2, C0, Align::Center);
    _stateLabel->centreIn(kStateBar);
    _stateLabel->setVisible(false);
    // Each view gives its bar one role for good: the way back to class, or a second place to tap
    // for the current question's photo.
    if (leadsBack())
        bar->on(PointerEvent::Click, this, returnToClass);
    else
        bar->on(PointerEvent::Click, this, &ExamResultView::enlargePhoto);
}

void ExamResultView::showStateText() {
    _stateLabel->setVisible(true);
}

bool ExamResultView::leadsBack() const {
    return param()["needInterToClass"].toBool();
}

// The panels.

Ref<AnswerPanel> ExamResultView::makePanel(const Ref<ExamQuestion> &question) {
    switch (question->question_type) {
    case Single:
    case Multiple:
    case TrueFalse: return choicePanel(*question);
    case FillIn: return fillInPanel(*question);
    case Photo: return makePhotoPanel(question);
    }
    // The type is cast from the service's number without a check, so a value outside the cases
    // arrives here and gets no panel.
    return nullptr;
}

Ref<AnswerPanel> ExamResultView::makePhotoPanel(const Ref<ExamQuestion> &question) {
    auto panel = make<AnswerPanel>(AnswerPanel::kPhotoHeight, C6, 0);
    panel->on(PointerEvent::Click, this, &ExamResultView::enlargePhoto);
    // Without a file name there is nothing to fetch, and the panel stays blank.
    if (question->answerText().isEmpty())
        return panel;
    // The panel is returned blank while the photo loads; `fetchPhoto` has the paper shown again
    // once the picture is there.
    if (question->photoBitMapData.isNull())
        fetchPhoto(question);
    else
        panel->addChild(AnswerPhoto::thumbnail(question->photoBitMapData))->centreIn(panel->area());
    return panel;
}

void ExamResultView::fetchPhoto(const Ref<ExamQuestion> &question) {
    // The photo is stored even if the student has moved on, so the next panel for this question
    // needs no request. The paper is shown again only while the same question is current, as
    // another one would gain nothing from it.
    const auto store = [this, question](const QImage &photo) {
        question->photoBitMapData = photo;
        if (pager().question() == question)
            showPaper();
    };
    // There are two waits, first for the bytes and then for their decoding, and `store` runs after
    // the second.
    const auto decode = [this, store](const Value &reply) {
        Comm::loadByteToBitmapdataPic(reply["by"].toBytes(), {this, store});
    };
    HttpManager::DoRequest({.url = AppConfig::IMAGE_URL + question->answerText(),
                            .msgNo = ApiConfig::ANSER_IMG_GET_MESSAGE,
                            .type = HttpManager::Type::AnswerPicture,
                            .needLock = false,
                            .onReply = {this, decode}});
}

void ExamResultView::enlargePhoto() {
    const auto question = pager().question();
    // The state bar calls this whatever is on show, so there may be no question yet, no photo, or
    // one still loading. In those cases the tap does nothing.
    if (question && !question->answerText().isEmpty() && !question->photoBitMapData.isNull())
        AnswerPhoto::showFullScreen(*this, _photoLayer, question->photoBitMapData, 0, AnswerPhoto::Turn::Landscape,
                                    AnswerPhoto::Fit::Screen);
}

// The class goes on.

void ExamResultView::onLessonInfo(const Value &frame) {
    const LessonInfo info(frame);
    // The handover takes two frames. A page switch opens the query and asks for the lesson's info;
    // an answer frame that comes after it opens the classroom. An answer frame that comes before
    // any page switch does not lead there.
    if (_isQueryOpen && info.isAnswer()) {
        // Unsubscribing before the swap keeps a further frame from starting a second one.
        SocketManager::Dis.off(SocketConfig::LESSON_INFO_BACK_PDU, this);
        ViewManager::SwapView("ListenView", frame);
    } else if (info.isPageSwitch()) {
        // The flag is never reset, so each further page switch just asks again.
        _isQueryOpen = true;
        LiveClass::requestLessonInfo(record());
    }
}

void ExamResultView::onTimeChange(int secondsLeft) {
    // Only the exact value 0 asks for the rating; any other value passes without effect.
    if (secondsLeft == 0)
        LiveClass::askForRating(this, record());
}
