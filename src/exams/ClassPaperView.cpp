/*
 * Runs the part of a class screen that does not depend on its kind. `init` makes the countdown
 * only when there is a class, and `entered` takes its absence as the sign to leave.
 * `showQuestions` then builds the clips, and from there each turn of the pager clears the panel
 * and each shown question gets a new one.
 */
#include "exams/ClassPaperView.h"

#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/ExamLoader.h"
#include "exams/LiveClass.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

ClassPaperView::ClassPaperView(QString modName, Value param, ClassCountdown::Moment countsDownTo)
    : View(std::move(modName), std::move(param)), _questionData(ExamData::getQuestionList()),
      _countsDownTo(countsDownTo) {}

void ClassPaperView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    if (ClassData::Data) {
        Device::setKeepAwake(true);
        _countdown =
            add<ClassCountdown>(*ClassData::Data, _countsDownTo, Callback<int>(this, &ClassPaperView::onTimeChange));
        buildBars();
    }
    complate();
}

void ClassPaperView::entered() {
    if (!_countdown)
        return LiveClass::openClassesTab();
    NavManager::HideNav();
    begin();
}

void ClassPaperView::showQuestions(qreal top, PagerOptions options, const Callback<> &onShown) {
    _bottom = top + options.height;
    _pager = addAt<QuestionPager>({0, top}, _questionData, std::move(options));
    _pager->on(QuestionPager::TURNING, this, &ClassPaperView::removePanel);
    _pager->on(QuestionPager::SHOWN, this, &ClassPaperView::showPaper);
    _panelSp = add();

    // Runs once the clips are built: it releases the lock taken below, and asks for the class
    // status only after the pager is on show.
    const auto onBuilt = [this, onShown] {
        LockScreenManager::UnLock();
        _pager->show();
        onShown();
        _countdown->getClassData();
    };
    LockScreenManager::Lock();
    ExamLoader::loadClips(_questionData, ExamLoader::Clips::Phone, {this, onBuilt});
}

void ClassPaperView::showPaper() {
    removePanel();
    const auto question = _pager->question();
    if (const auto panel = question ? makePanel(question) : nullptr)
        _panelSp->addChild(panel);
    // Needed even without a panel, since it also gives the pager its height.
    liftPanel(0, 0);
}

void ClassPaperView::liftPanel(qreal by, qreal shortenBy) {
    // With a bottom of 1700 and a panel 300 high, home is 1400; `liftPanel(200, 200)` puts the
    // panel at 1200 and ends the pager there too.
    const qreal home = _bottom - _panelSp->height();
    _panelSp->setY(home - by);
    _pager->setHeight(home - shortenBy - _pager->y());
}

void ClassPaperView::removePanel() {
    stage().setFocus(nullptr); // a blank stores its text when its edit ends
    _panelSp->removeChildren();
}
