/*
 * Builds the picture of one lesson as it stands at construction: its start time, a running
 * countdown or the button to enter. The parts are stacked downwards, each add method starting from
 * the bottom edge of the one before. A panel doesn't change from one form to another; it
 * dispatches OUTDATED when its form no longer fits, and leaves the replacement to its listeners.
 */
#include "classroom/NextLessonPanel.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/session/TimeManager.h"
#include "widgets/GlobalBtn.h"

#include <QDateTime>

using LanguageManager::getString;
using namespace StyleConfig;

namespace {

constexpr int kCountdownSeconds = 3600;
constexpr qreal kNameMargin = 70;
constexpr qreal kNameTop = 140;
constexpr qreal kLongNameTop = 100;
constexpr qreal kContentGap = 54;
constexpr int kStartTimeSize = 160;
constexpr QSizeF kDigitBox{140, 180};
constexpr std::array kDigitLefts{210.0, 365.0, 575.0, 730.0};
constexpr std::array kColonDots{QRectF(530, 50, 20, 20), QRectF(530, 110, 20, 20)};
constexpr qreal kCorner = 10;
constexpr QSizeF kButtonSize{540, 120};

QString startDayText(double startTime) {
    const auto date = QDateTime::fromMSecsSinceEpoch(qint64(startTime)).date();
    // Qt numbers the days from Monday as 1 to Sunday as 7, and the remainder turns Sunday into 0
    // while the others keep their number.
    return getString("ClassViewBeginTimeTxt") + QString::number(date.month()) + getString("CommMonth")
           + QString::number(date.day()) + getString("CommDate") + Comm::numberToDayStr(date.dayOfWeek() % 7);
}

QString digitPath(QChar digit) {
    return QString("/res/global/font/num0/ic_%1.png").arg(digit);
}

} // namespace

NextLessonPanel::NextLessonPanel(const ClassRecord &record) {
    addChild(BaseBitMap::getBitMap("/res/global/bg_class.jpg"));
    // In this case the panel stays a bare background, which sends neither ENTER nor OUTDATED.
    if (isLastSecond(record))
        return;
    const int seconds = int(record.secondsToStart());
    const qreal nameBottom = addName(record.name());
    // At 0 or below the lesson can be entered, 1 to 3599 seconds show the countdown, and 3600 or
    // more show the day and time.
    if (seconds <= 0)
        addEntrance(nameBottom + 90);
    else if (seconds < kCountdownSeconds)
        addCountdown(nameBottom + 102, seconds);
    else
        addStartTime(nameBottom + 81, record);
}

qreal NextLessonPanel::addName(const QString &name) {
    const auto label = addAt<BaseText>({kNameMargin, kNameTop}, name, qorin::AppWidth - 2 * kNameMargin, F0, C0,
                                       Align::Center, TextOptions{.wrap = true});
    if (label->lineCount() > 2) {
        // Keeps the first two lines less their last character. UTF-32 makes that a whole code
        // point, where cutting a QString could split a surrogate pair, and the max keeps an empty
        // text from underflowing to a huge size.
        auto letters = (label->lineText(0) + label->lineText(1)).toStdU32String();
        letters.resize(std::max<size_t>(letters.size(), 1) - 1);
        label->setText(QString::fromStdU32String(letters));
        label->fitHeight();
    }
    if (label->lineCount() > 1)
        label->setY(kLongNameTop);
    return label->bottom();
}

qreal NextLessonPanel::addLabel(qreal top, const QString &text, int size, bool bold) {
    return addAt<BaseText>({0, top}, text, qorin::AppWidth, size, C0, Align::Center, TextOptions{.bold = bold})
        ->bottom();
}

void NextLessonPanel::addStartTime(qreal top, const ClassRecord &record) {
    if (const auto time = Comm::timeToStr(record.startTime(), Comm::TimeForm::Clock); !time.isEmpty())
        addLabel(addLabel(top, startDayText(record.startTime()), F3) + 44, time, kStartTimeSize, true);
    // Runs even when the clock text is empty, so the panel still goes out of date once an hour or
    // less remains.
    countDown(int(record.secondsToStart()), kCountdownSeconds);
}

void NextLessonPanel::addCountdown(qreal top, int seconds) {
    const qreal boxesTop = addLabel(top, getString("ClassViewBeginNeedTimeTxt"), F1) + kContentGap;
    const auto clock = Comm::keepAspect(addAt({0, boxesTop}));
    for (const qreal left : kDigitLefts) {
        const QRectF box({left, 0}, kDigitBox);
        clock->graphics().fillRoundRect(box, kCorner, 0x000000, 0.15);
        _digits.emplace_back(clock->addChild(BaseBitMap::getBitMap(digitPath('0'))))->centreIn(box);
    }
    for (const auto &dot : kColonDots)
        clock->graphics().fillRoundRect(dot, kCorner, C0);
    // Replaces the zeros that the boxes were built with, so the right time shows before the first
    // tick.
    showDigits(seconds);
    countDown(seconds, 0);
    // The countdown can also end early this way, and listeners handle it just as they do a count
    // that has run out.
    on(TimeManager::NEED_GET_TIME, this, [this] { dispatch(OUTDATED); });
}

void NextLessonPanel::addEntrance(qreal top) {
    const qreal buttonTop = addLabel(top, getString("ClassViewStartLabelTxt"), F3) + kContentGap;
    const auto button = addAt<GlobalBtn>({0, buttonTop}, kButtonSize, getString("ClassViewInterClassBtnTxt"),
                                         GlobalBtn::Style{.color = C0, .pressedTextColor = C1, .corner = 20});
    button->centreX(qorin::AppWidth);
    button->on(PointerEvent::Click, this, [this] { dispatch(ENTER); });
}

void NextLessonPanel::showDigits(int seconds) {
    // The cap keeps the text to the four boxes: 3600 becomes 3599 and shows 59:59, while 754 gives
    // 12:34 and so the digits 1234. A panel showing the start time has no digits, and the loop
    // then does nothing.
    const auto text = Comm::secToMinAndSecStr(std::min(seconds, kCountdownSeconds - 1)).remove(':');
    for (int place = 0; const auto &digit : _digits) {
        digit->setName(digitPath(text[place++]));
        digit->setImage(BaseBitMap::getBitMap(digit->name())->image());
    }
}

// Ticks until the remaining seconds reach outdatedAt: 3600 for the start time, 0 for the
// countdown.
void NextLessonPanel::countDown(int seconds, int outdatedAt) {
    TimeManager::setTimePoint(seconds, this);
    on(TimeManager::TIME_CHANGE, this, [this, outdatedAt](const Value &time) {
        const int left = time["show"].toInt();
        showDigits(left);
        // Compares by order and not for equality, so a tick that jumps past the threshold still
        // ends the count.
        if (left > outdatedAt)
            return;
        // Comes before the dispatch, so the count is already given up when listeners react.
        TimeManager::removeTimePoint(this);
        dispatch(OUTDATED);
    });
}
