#include "exams/AnswerInputArea.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/ScaleBtn.h"

namespace {

constexpr qreal kArrowInset = 70;
constexpr QRectF kFrame{40, 0, 998, 200}; // from the top of a page
constexpr qreal kFrameCorner = 15;
constexpr QPointF kBoxInset{10, 5};
constexpr QSizeF kBoxSize{980, 100};
constexpr int kNumberPictures = 8;
// The blank being edited stands this high, and this far above the keyboard, where the stage is not the design's height.
constexpr qreal kEditHeight = 170;
constexpr qreal kKeyboardGap = 25;

} // namespace

AnswerInputArea::KeyboardPlacement AnswerInputArea::placeAboveKeyboard(const QRectF &keyboard, qreal stageHeight,
                                                                       QSizeF scale, qreal holderHome,
                                                                       qreal holderHeight) {
    if (keyboard.isEmpty())
        return {holderHome, std::nullopt};
    if (stageHeight == qorin::AppHeight)
        return {qorin::AppHeight - 2 * keyboard.height() - holderHeight, std::nullopt};
    return {holderHome - keyboard.height() / scale.height(),
            keyboard.top() - kEditHeight * scale.height() - kKeyboardGap};
}

AnswerInputArea::AnswerInputArea(int blanks) : BlankPager(blanks, Align::Center) {
    for (int index = 0; index < blanks; ++index)
        addBlank(index);
    addArrow("previousBlank", "/res/global/ic_forward_left_n.png", kArrowInset, -1);
    addArrow("nextBlank", "/res/global/ic_forward_n.png", area().width() - kArrowInset, 1);

    // Any press on the pages lets them turn again, and leaves an open edit open; a tap on a blank stops them after.
    pager().setKeepsFocus(true);
    pager().on(PointerEvent::Press, this, [this] { pager()._canScrollToX = true; });
}

void AnswerInputArea::setData(const QStringList &texts) {
    _answerData = texts;
    for (int index = 0; const auto &box : _boxes)
        box->setText(texts.value(index++));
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
    const auto frame = kFrame.translated(0, pageTop());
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

// A box can be typed into only from a tap on it, so that a swipe across it brings up no keyboard. While it is edited
// it stands on the panel, apart from its page, so that the pages may turn beneath it; a press outside the panel ends
// the edit.
void AnswerInputArea::startEdit(BaseInput &box) {
    pager()._canScrollToX = false;
    if (_edited)
        return;
    _edited = &box;
    _editedPage = box.parent();
    _boxHome = box.pos();
    _holderHome = parent() ? parent()->y() : 0;
    const QPointF onPanel = globalToLocal(_editedPage->localToGlobal(_boxHome));
    adopt(box.ref());
    box.setPos(onPanel);
    _editHome = onPanel.y();
    box.field().setEditable(true);
    box.focus();
    placeEdit();
    stage().on(Stage::SoftKeyboardOpen, this, &AnswerInputArea::placeEdit);
}

// The holder moves first, and the blank then takes its place above the keyboard.
void AnswerInputArea::placeEdit() {
    const auto placement = placeAboveKeyboard(stage().softKeyboardRect(), stage().size().height(),
                                              {qorin::ScaleX, qorin::ScaleY}, _holderHome, height());
    _lift = _holderHome - placement.holderY;
    dispatch(DO_ANSWER);
    if (!_edited)
        return;
    _edited->setY(placement.blankTop ? globalToLocal({0, *placement.blankTop}).y() : _editHome);
}

void AnswerInputArea::endEdit(BaseInput &box) {
    stage().off(Stage::SoftKeyboardOpen, this);
    box.field().setEditable(false);
    if (_edited == &box) {
        _editedPage->adopt(box.ref());
        box.setPos(_boxHome);
        _edited = nullptr;
    }
    _lift = 0;
    QStringList texts;
    for (const auto &each : _boxes)
        texts << each->text();
    _answerData = texts;
    dispatch(ANSWER_CHANGE);
    dispatch(CANCEL_ANSWER);
    pager()._canScrollToX = true;
}
