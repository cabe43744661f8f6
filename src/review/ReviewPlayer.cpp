/*
 * Replays the teacher's explanation of one question after another on a whiteboard in landscape.
 * Choosing a number in the strip runs `startQuestion`, which resets the playback, gets the
 * question's actions from its cache or the service, and hands them to `Playback`. At the end,
 * `onEnd` chooses the next number or asks about payment. `_playback` also tells whether the screen
 * is alive: it is null before `entered` and after `shutDown`, and late replies and repeated
 * closing check it.
 */
#include "review/ReviewPlayer.h"

#include "classroom/Whiteboard.h"
#include "core/base/AccountData.h"
#include "core/base/ApiConfig.h"
#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ExamData.h"
#include "exams/IndexStrip.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "review/Playback.h"
#include "review/ReplayControls.h"
#include "review/ReplayRules.h"
#include "review/ReviewLooks.h"
#include "widgets/PopMessageManager.h"
#include "widgets/Scroll.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;

namespace {

// The app's sides are swapped, as this screen lies on its side.
constexpr QSizeF kScreen{qorin::AppHeight, qorin::AppWidth};
constexpr QRectF kBackdrop{0, kScreen.height() - 248, kScreen.width(), 248};
constexpr QRectF kNumbers{308, ReplayControls::kTop - 156, kScreen.width() - 2 * 308, 140};
constexpr qreal kTitleLine = kScreen.width() * 4 / 5;
constexpr qreal kHeaderMargin = 30; // from the edge to the score

} // namespace

Value ReviewPlayer::Options::toParam() const {
    // An unset function travels as an empty value, which `onEnd` takes as a sign to go on to the
    // next question.
    return Value::record({{"selectIndex", selectIndex},
                          {"examName", examName},
                          {"score", score},
                          {"lessonId", lessonId},
                          {"explainedQuestions", explainedQuestions},
                          {"payFunction", payFunction.isSet() ? Value::function(payFunction) : Value()}});
}

// The parameter has been moved into the base by the time the playlist is made, so it is read back
// through `View::param()`.
ReviewPlayer::ReviewPlayer(Value param)
    : View(ModName, std::move(param)),
      _playlist(ReplayRules::playlist(ExamData::getQuestionList(), View::param()["explainedQuestions"])) {
    // Undone in `destory`.
    Device::setKeepAwake(true);
    if (Comm::isIos())
        Comm::setStageDisplayStateFull();
}

void ReviewPlayer::init() {
    View::init();
    drawBackground(C0);
    complate();
}

// The order matters: the playback needs the board, and the first choice at the end starts a
// question, which needs the playback, the window and the strip.
void ReviewPlayer::entered() {
    Comm::Rotate(Orientation::Landscape);
    drawBackground(C0, Qt::Horizontal);
    addBoard();
    addHeader();
    addQuestionBar();

    _playback = make<Playback>(_board);
    // `_examIndex` is read when the event comes, so the board gets the page of the question then
    // playing.
    _playback->on(Playback::READY, this, [this] { _board->setPage(_playlist[_examIndex]->pageClip1); });
    _playback->on(Playback::END, this, &ReviewPlayer::onEnd);
    add<ReplayControls>(_playback);
    stage().on(Stage::Deactivate, this, &ReviewPlayer::onDeactivate);
    stage().on(Stage::Activate, this, &ReviewPlayer::onActivate);

    _numbers->choose(ReplayRules::startPosition(_playlist, param()["selectIndex"].toInt()));
}

void ReviewPlayer::addHeader() {
    const auto bar = add<TopBar>("", TopBarOptions{.onBack = {this, &ReviewPlayer::leave},
                                                   .size = {kScreen.width(), TopBar::kHeight},
                                                   .edgeMargin = kHeaderMargin,
                                                   .titleWidth = kTitleLine});
    // A long title loses the end of its first line, and shows no sign of it.
    bar->setTitle(firstLineOf(param()["examName"].toText(), bar->title().format(), kTitleLine, 1, {}));
    // A lesson without a score shows no label, rather than an empty or made-up number.
    if (const auto score = param()["score"]; !score.isNil() && score != kNoScore)
        bar->addItem(ReviewLooks::scoreLabel(score.toText()));
}

void ReviewPlayer::addBoard() {
    const auto content = make<Node>();
    _board = content->add<Whiteboard>();
    _board->fitLandscapeWidth();

    _window = make<Scroll>();
    _window->setSize(kScreen.width(), kScreen.height() - TopBar::kHeight);
    _window->setY(TopBar::kHeight);
    _window->_canScrollToX = false;
    _window->setViewPort(content);
    addChild(_window);

    // A tap toggles the question bar: a press on the board and a release with no move, and so no roll-out, between.
    _board->on(PointerEvent::Press, this, [this] {
        // Whichever comes first, move or release, takes the other handler off, so nothing is left
        // over for the next press.
        stage().once(PointerEvent::Move, this, [this] { stage().off(PointerEvent::Release, this); });
        stage().once(PointerEvent::Release, this, [this] {
            stage().off(PointerEvent::Move, this);
            _questionBar->setVisible(!_questionBar->isVisible());
        });
    });
}

// The strip shows the paper's numbers but reports places in the playlist: if questions 2 and 5
// were explained, it shows 2 and 5 and reports 0 and 1.
void ReviewPlayer::addQuestionBar() {
    std::vector<IndexStrip::Entry> entries;
    for (const auto &question : _playlist)
        entries.push_back({question->index + 1, ReviewLooks::numberColor(*question)});

    _questionBar = add();
    _questionBar->graphics().fillRect(kBackdrop, C6);
    _questionBar->setVisible(false);
    _numbers =
        _questionBar->addAt<IndexStrip>(kNumbers.topLeft(), kNumbers.size(), entries,
                                        Callback<int>(this, &ReviewPlayer::startQuestion), IndexStrip::Reveal::Never);
    _numbers->chooseNone();
}

// Playing.

void ReviewPlayer::startQuestion(int position) {
    _examIndex = position;
    _playback->reset();
    _window->cancelGesture();
    _window->setVerticalScrollPosition(0);
    // Actions fetched once are kept in the question, so choosing it again needs no request.
    if (const auto &question = _playlist[position]; question->actions)
        playActions(*question->actions);
    else
        fetchActions(question);
}

void ReviewPlayer::fetchActions(const Ref<ExamQuestion> &question) {
    const auto take = [this, question](const Value &reply) {
        // The reply is stored even if another question has been chosen meanwhile, but it is played
        // only if its own question is still the current one and the player has not been shut down.
        question->actions = reply["jsonData"]["list"];
        if (_playback && question == _playlist[_examIndex])
            playActions(*question->actions);
    };
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                            .param = Value::record({{"accountID", AccountData::accountID()},
                                                    {"lessonId", param()["lessonId"]},
                                                    {"questionId", question->question_id}}),
                            .msgNo = ApiConfig::GET_LESSON_ACTION_RESULT,
                            .pduId = AppConfig::LESSON_ACTION_PDU,
                            .onReply = {this, take}});
}

// An empty list brings up a message and starts no playback.
void ReviewPlayer::playActions(const Value &records) {
    if (auto actions = ReplayRules::readActions(records); actions.empty())
        PopMessageManager::addMessage("此题未讲解!");
    else
        _playback->start(std::move(actions));
}

void ReviewPlayer::onEnd() {
    const auto payFunction = param()["payFunction"];
    if (!payFunction) {
        // Only here does the bar move, so that the next question's number shows.
        if (_examIndex + 1 < std::ssize(_playlist))
            _numbers->bringIntoView(_examIndex + 1);
        return _numbers->choose(_examIndex + 1);
    }

    // The function is held by value, so it can still be called after the screen has been emptied.
    // The view closes last.
    const auto pay = [this, payFunction] {
        shutDown(); // what the function opens is laid out in portrait
        payFunction.call();
        close();
    };
    // A refusal slides the player out as it is; the app turns upright once it has gone.
    AlertManager::ask(LanguageManager::getString("IsPayForLesson"), AlertType::YesNo, {this, pay},
                      {this, &ReviewPlayer::close});
}

// Playback that the user had paused is left alone, so that coming back does not start it.
void ReviewPlayer::onDeactivate() {
    if (!_playback->isPlaying())
        return;
    _resumesOnReturn = true;
    _playback->pause();
}

void ReviewPlayer::onActivate() {
    // The flag is cleared as it is read, so one interruption leads to one resumption.
    if (std::exchange(_resumesOnReturn, false))
        _playback->play();
}

// Leaving.

void ReviewPlayer::leave() {
    shutDown();
    close();
}

// Leaves a silent white sheet in portrait. The page belongs to its question, and must not be emptied with the screen.
void ReviewPlayer::shutDown() {
    if (!_playback)
        return;
    std::exchange(_playback, nullptr)->reset();
    stage().off(Stage::Deactivate, this);
    stage().off(Stage::Activate, this);
    _board->setPage(nullptr);
    // Goes through a copy of the list, since taking a part out changes the children.
    for (const auto &part : std::vector(children())) {
        part->removeFromParent();
        Comm::removeAllChild(*part);
    }
    drawBackground(C0);
    Comm::Rotate(Orientation::Portrait);
}

// After `leave` or a payment the shutdown has already run and does nothing here. After a refused
// payment this is where it happens, which turns the app upright once the player has gone.
void ReviewPlayer::destory() {
    shutDown();
    Device::setKeepAwake(false);
    if (Comm::isIos())
        Comm::setStageDisplayStateNoFull();
    ViewManager::Dis.dispatch(ModName);
    View::destory();
}
