/*
 * Shows a marked paper page by page, with counts above it and the student's answer in a panel
 * below. The loader drives the start: `onPaper` gets the answers and marks them, `addPaper` builds
 * the counts and the pager, and `fetchPhotosFrom` loads the answer photos and then shows the
 * pager. That order matters, because the counts and panels read `_marks` and the photo step ends
 * in `_pager`. From then on the pager's two events remove and rebuild the panel.
 */
#include "review/ReviewLesson.h"

#include "core/base/BitMapDataManager.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerPhoto.h"
#include "exams/ExamLoader.h"
#include "exams/ExamOverInputArea.h"
#include "exams/MarkedChoicePanel.h"
#include "exams/QuestionPager.h"
#include "exams/StoredAnswers.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Picture.h"
#include "review/ReviewLooks.h"
#include "review/ReviewPlayer.h"
#include "widgets/GlobalBtn.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;
using enum ExamQuestion::Type;
using LanguageManager::getString;
using ReviewMarking::Mark;

namespace {

constexpr QRectF kStatistics{0, 148, qorin::AppWidth,
                             118};    // from the line of the bar, which lies over its top, to the numbers
constexpr qreal kStatisticsLeft = 43; // from the screen's edge to the counts at either end
constexpr qreal kStatisticsRight = 45;
// Reaches from the counts to the bottom of the screen. The panel under a question takes its height
// out of this.
constexpr qreal kPagerHeight = qorin::AppHeight - kStatistics.bottom();
constexpr QRectF kReplayButton{qorin::AppWidth - 41 - 170, 62, 170, 78};
constexpr int kTitleCut = 2; // characters of the first line that make room for "..."
constexpr qreal kTitleLine = qorin::AppWidth / 2;
constexpr qreal kHeaderMargin = 30; // from the edge to the score
constexpr qreal kPhotoPanelHeight = 320;
constexpr qreal kNoPanelRoom = 435; // kept under the page while it turns, and under a question of no known type
constexpr int kPhotoSide = 300;
constexpr QRgb kAnswerColor = 0x000000;
constexpr qreal kPanelLine = 1;

// Not touchable while there is no photo in it.
Ref<Node> photoFrame(const QImage &photo) {
    // The ground is filled with or without a photo, so an unanswered question, or one whose photo
    // failed to load, shows an empty square.
    const auto frame = make<Node>();
    frame->graphics().fillRect({0, 0, kPhotoSide, kPhotoSide}, C6);
    frame->setTouchable(!photo.isNull());
    if (!photo.isNull()) {
        frame->add<Picture>(photo.scaled(kPhotoSide, kPhotoSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        frame->setName("thumbnail");
    }
    return Comm::keepAspect(frame);
}

// The panel gets as many blanks as there are right ones. The right texts go in first, the
// student's second.
Ref<AnswerPanel> fillInPanel(const Mark &mark) {
    auto panel = make<ExamOverInputArea>(int(mark.anwser0.size()));
    panel->setData(mark.anwser0, mark.anwser1);
    return panel;
}

} // namespace

// The base takes a copy first, so moving the parameter into `_lesson` afterwards leaves `param()`
// intact for `init`, which reads the exam's id from it.
ReviewLesson::ReviewLesson(Value param) : View(ModName, param), _lesson(std::move(param)) {}

void ReviewLesson::init() {
    View::init();
    drawBackground(C0);
    const auto bar = add<TopBar>("", TopBarOptions{.onBack = {this, &ReviewLesson::leave},
                                                   .lineWidth = 1,
                                                   .edgeMargin = kHeaderMargin,
                                                   .titleWidth = kTitleLine});
    bar->setTitle(firstLineOf(_lesson.name(), bar->title().format(), kTitleLine, kTitleCut));
    bar->addItem(ReviewLooks::scoreLabel(Comm::ScoreWithOnePoint(_lesson.score())));
    _loader = add<ExamLoader>(ExamLoader::Options{.purpose = ExamLoader::Purpose::Review,
                                                  .paperId = param()["examId"],
                                                  .lessonId = _lesson.id(),
                                                  .onPaper = {this, &ReviewLesson::onPaper},
                                                  .onContent = {this, &ReviewLesson::addPaper},
                                                  .onLoaded = {this, [this] { fetchPhotosFrom(0); }},
                                                  .onFailed = {this, LockScreenManager::UnLock}});
    complate();
}

// Input is locked until the paper's reply. The packages and the answer photos come without a time-out, and the back
// button stays in reach meanwhile.
void ReviewLesson::entered() {
    LockScreenManager::Lock();
    _loader->start();
}

// The loader is cancelled before the view closes, as it may still be at work when the back button
// is pressed.
void ReviewLesson::leave() {
    _loader->cancel();
    close();
}

// Loading.

void ReviewLesson::onPaper(const Ref<ExamPaper> &paper) {
    _paper = paper;
    if (paper->questions.empty())
        return;
    paper->setExplainedQuestions(_lesson.explainedQuestions());
    // A legacy paper brings its answers along, the others need a request by lesson. Both ways meet
    // in `takeAnswers`.
    if (paper->isLegacy)
        takeAnswers(paper->legacyAnswers);
    else
        StoredAnswers::fetch(_lesson.id(), {_loader.get(), [this](const Value &answers) { takeAnswers(answers); }});
}

// Marking comes before `proceed`, since it sets the totals that `addStatistics` prints and the
// `right` that colours the numbers.
void ReviewLesson::takeAnswers(const Value &answers) {
    _marks = ReviewMarking::markPaper(*_paper, answers);
    _loader->proceed();
}

// Loads the photos one after another, each reply starting the search for the next. With a choice
// question, an answered photo, an unanswered photo and an answered photo, it loads for 1, then for
// 3, and then shows the pager. A paper without answered photos gets there at once.
void ReviewLesson::fetchPhotosFrom(size_t index) {
    const auto &questions = _paper->questions;
    while (index < questions.size() && !(questions[index]->question_type == Photo && _marks[index].isAnswered))
        ++index;
    if (index == questions.size()) {
        _pager->show();
        return LockScreenManager::UnLock();
    }
    const auto store = [this, index](const QImage &photo) {
        _paper->questions[index]->photoBitMapData = photo;
        fetchPhotosFrom(index + 1);
    };
    // For a photo question `answerShow` holds the file name. A failed load stores an empty image
    // and goes on, so one missing photo does not keep the paper from being shown.
    BitMapDataManager::loadImage(_marks[index].answerShow, {this, store}, {this, [store] { store({}); }});
}

// The paper.

// The counts and the numbers come as soon as the pages are being made; the first page shows once they and the photos
// are there.
void ReviewLesson::addPaper() {
    addStatistics();
    addPager();
}

void ReviewLesson::addStatistics() {
    // A count reads like "label:7/10", where the second number is that of all questions. The outer
    // two keep a margin to the screen's edges; the middle one is centred on the full width.
    const auto addCount = [this](const QString &key, qsizetype count, Align align) {
        const auto text = getString(key) + QString(":%1/%2").arg(count).arg(_marks.size());
        const auto area =
            align == Align::Center ? kStatistics : kStatistics.adjusted(kStatisticsLeft, 0, -kStatisticsRight, 0);
        add<BaseText>(text, area.width(), F3, C3, align)->centreIn(area);
    };
    graphics().fillRect(kStatistics, C6);
    addCount("AnswerSum", _paper->answerSum, Align::Left);
    // What was not answered counts as wrong here: of 10 questions with 7 answered and 5 right, the
    // first count is 7 and this one 5.
    addCount("AnserFalse", std::ssize(_marks) - _paper->rightSum, Align::Center);
    addCount("Anserclass", _paper->explainedQuestions.size(), Align::Right);
}

void ReviewLesson::addPager() {
    // Only a question that is marked as processed gets the button into the replay.
    const auto decorate = [this](Node &page, const ExamQuestion &question) {
        if (question.processed)
            addReplayButton(page);
    };
    _pager = addAt<QuestionPager>(kStatistics.bottomLeft(), _paper->questions,
                                  PagerOptions{.height = kPagerHeight,
                                               .lineHeight = 1,
                                               .reveal = IndexStrip::Reveal::Always,
                                               .scrollsAtFirst = true,
                                               .colorOf = ReviewLooks::numberColor,
                                               .decorate = decorate});
    // The panel goes when a turn begins and comes back for the page that has arrived, so no answer
    // stands under another question.
    _pager->on(QuestionPager::TURNING, this, &ReviewLesson::removePanel);
    _pager->on(QuestionPager::SHOWN, this, &ReviewLesson::showPanel);
}

void ReviewLesson::addReplayButton(Node &page) {
    const auto ground = page.addAt(kReplayButton.topLeft());
    ground->graphics().fillRoundRect({{}, kReplayButton.size()}, GlobalBtn::Style().corner, C0);
    ground->add<GlobalBtn>(kReplayButton.size(), getString("play"))
        ->on(GlobalBtn::BTN_CLICK, this, &ReviewLesson::openReplay);
}

// `selectIndex` is a place in the paper. The player turns it into a place in its own shorter list.
// No pay function is passed, so the replay moves on by itself after a question.
void ReviewLesson::openReplay() {
    const ReviewPlayer::Options options{.selectIndex = _pager->index(),
                                        .examName = _lesson.name(),
                                        .score = _lesson.score(),
                                        .lessonId = _lesson.id(),
                                        .explainedQuestions = _paper->explainedQuestions};
    ViewManager::AddView(ReviewPlayer::ModName, options.toParam());
}

// The answer under a question.

void ReviewLesson::removePanel() {
    if (_panel)
        std::exchange(_panel, nullptr)->removeFromParent();
    _pager->setHeight(kPagerHeight - kNoPanelRoom);
}

// The old panel is removed first, so that a repeated event cannot leave two. Pager and panel
// together fill `kPagerHeight`: a photo panel of 320 leaves the pager 320 less, and its top edge
// lies on the pager's bottom.
void ReviewLesson::showPanel() {
    removePanel();
    _panel = makePanel();
    _pager->setHeight(kPagerHeight - (_panel ? _panel->height() : kNoPanelRoom));
    if (_panel)
        addChild(_panel)->setY(_pager->bottom());
}

// Returns null for a type that has no panel, and `showPanel` then keeps `kNoPanelRoom` free. The
// pager must stand on a question, as its index picks the mark.
Ref<AnswerPanel> ReviewLesson::makePanel() {
    const auto &mark = _marks[_pager->index()];
    switch (_pager->question()->question_type) {
    case Single:
    case Multiple:
    case TrueFalse:
        return make<MarkedChoicePanel>(getString("YouAnswerStr") + ':' + mark.answerShow,
                                       getString("RightAnswer") + ':' + mark.rightAnswer, kAnswerColor, kPanelLine);
    case FillIn: return fillInPanel(mark);
    case Photo: return makePhotoPanel(_pager->question()->photoBitMapData);
    }
    return nullptr;
}

Ref<AnswerPanel> ReviewLesson::makePhotoPanel(const QImage &photo) {
    auto panel = make<AnswerPanel>(kPhotoPanelHeight, C0, kPanelLine);
    const auto frame = panel->addChild(photoFrame(photo));
    frame->centreIn(panel->area());
    // The handler holds its own copy of the image, because the reference passed in need not last
    // until the click. An empty frame is not touchable and so does not open the full screen.
    frame->on(PointerEvent::Click, this,
              [this, photo] { AnswerPhoto::showFullScreen(*this, _photoLayer, photo, C0, AnswerPhoto::Turn::Never); });
    return panel;
}
