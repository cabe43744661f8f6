/*
 * Shows one photo on a canvas that can be dragged, under a top bar. `init` builds the bar, and
 * `entered` adds the photo and the change button. A confirmed change only sends an event through
 * the static `Dis` and closes the view.
 */
#include "exams/ShowImgView.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "exams/AnswerPhoto.h"
#include "exams/ExamQuestion.h"
#include "widgets/ActionSheet.h"
#include "widgets/BaseBtn.h"
#include "widgets/Scroll.h"
#include "widgets/TopBar.h"

// Static, so that a listener can sign up without holding a view.
EventDispatcher ShowImgView::Dis;

namespace {

constexpr QRgb kGround = 0x000000;
constexpr qreal kCanvasTop = TopBar::kHeight + 1; // the canvas can be dragged by as much

} // namespace

void ShowImgView::init() {
    View::init();
    drawBackground(kGround);
    _bar = add<TopBar>("预览", TopBarOptions{.onBack = {this, &ShowImgView::close},
                                             .bold = true,
                                             .lineWidth = 1,
                                             .lineTop = TopBar::kHeight - 1});
    complate();
}

// Scaling a large photo would make the slide stutter, so it comes afterwards, with the offer to change it.
void ShowImgView::entered() {
    _bar->addText(LanguageManager::getString("global_change"), {this, &ShowImgView::offerChange});
    const auto questions = param()["qdata"].as<QuestionList>();
    // A negative index turns into a huge `size_t`, so one comparison guards both ends; outside the
    // list no photo is added.
    if (const auto index = size_t(param()["index"].toInt()); index < questions.size())
        addPhoto(questions[index]->photoBitMapData);
}

void ShowImgView::addPhoto(const QImage &photo) {
    const auto area = Comm::designArea();
    const auto canvas = make<Node>();
    // The hit area covers the whole canvas, so a drag that starts beside the photo works as well.
    canvas->graphics().hitRect(area);
    canvas->addChild(AnswerPhoto::fitted(photo, area));

    const auto scroll = make<Scroll>();
    scroll->setY(kCanvasTop);
    scroll->setSize(area.width(), area.height() - kCanvasTop);
    scroll->setViewPort(canvas);
    addChild(scroll);
}

void ShowImgView::offerChange() {
    ActionSheet::open(*this, {.rows = {{.text = LanguageManager::getString("global_change"),
                                        .onTap = {this, &ShowImgView::confirmChange}}},
                              .layout = {.corner = BaseBtn::Style{}.corner}});
}

void ShowImgView::confirmChange() {
    // The event carries no index, so the listener has to know which question's photo is meant.
    Dis.dispatch(PHOTO_CHANGE);
    close();
}
