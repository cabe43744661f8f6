#include "exams/AnswerInputArea.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/ScaleBtn.h"

namespace {

constexpr qreal kArrowInset = 70;
constexpr QRectF kFrame{40, 0, 1000, 200}; // from the top of a page
constexpr qreal kFrameCorner = 15;
constexpr QPointF kBoxInset{10, 5};
constexpr QSizeF kBoxSize{980, 100};
constexpr int kNumberPictures = 8;

} // namespace

AnswerInputArea::AnswerInputArea(int blanks) : BlankPager(blanks, Align::Center) {
    for (int index = 0; index < blanks; ++index)
        addBlank(index);
    addArrow("previousBlank", "/res/global/ic_forward_left_n.png", kArrowInset, -1);
    addArrow("nextBlank", "/res/global/ic_forward_n.png", area().width() - kArrowInset, 1);
}

void AnswerInputArea::setData(const QStringList &texts) {
    for (int index = 0; const auto &box : _boxes)
        box->setText(texts.value(index++));
}

QStringList AnswerInputArea::getData() const {
    QStringList texts;
    for (const auto &box : _boxes)
        texts << box->text();
    return texts;
}

qreal AnswerInputArea::heightDis() {
    return stage().softKeyboardRect().height() / qorin::ScaleY;
}

void AnswerInputArea::addArrow(const QString &name, const QString &picture, qreal x, int direction) {
    const auto arrow = addAt<ScaleBtn>({x, header().bounds().center().y()}, picture, ScaleBtn::HitArea::Enlarged);
    arrow->setName(name);
    arrow->on(ScaleBtn::CLICK, this, [this, direction] { turn(direction); });
}

void AnswerInputArea::addBlank(int index) {
    const auto frame = kFrame.translated(0, kPageTop);
    page(index)
        ->graphics()
        .fillRoundRect(frame, kFrameCorner, StyleConfig::C0)
        .strokeRoundRect(frame, kFrameCorner, {StyleConfig::C9, 2});

    const auto picture = [index](const char *state) {
        return index < kNumberPictures ? QString("/res/global/ic_%1_%2.png").arg(index + 1).arg(state) : QString();
    };
    const auto box = page(index)->addAt<BaseInput>(frame.topLeft() + kBoxInset, InputOptions{.size = kBoxSize,
                                                                                             .look = InputLook::Tall,
                                                                                             .icon = picture("n"),
                                                                                             .iconChose = picture("s"),
                                                                                             .defaultTxt = "输入答案",
                                                                                             .multiline = true,
                                                                                             .needInput = false});
    box->setName(QString("blank%1").arg(index + 1));
    box->on(BaseInput::NEED_INPUT, this, [this, box = box.get()] { startEdit(*box); });
    box->on(BaseInput::FOCUS_OUT, this, [this, box = box.get()] { endEdit(*box); });
    _boxes.push_back(box);
}

// A box can be typed into only from a tap on, so that a swipe across it brings up no keyboard.
void AnswerInputArea::startEdit(BaseInput &box) {
    pager()._canScrollToX = false;
    box.field().setEditable(true);
    box.focus();
    dispatch(DO_ANSWER);
    stage().on(Stage::SoftKeyboardOpen, this, [this] { dispatch(DO_ANSWER); });
}

void AnswerInputArea::endEdit(BaseInput &box) {
    stage().off(Stage::SoftKeyboardOpen, this);
    pager()._canScrollToX = true;
    box.field().setEditable(false);
    dispatch(ANSWER_CHANGE);
    dispatch(CANCEL_ANSWER);
}
