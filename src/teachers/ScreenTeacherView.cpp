/*
 * Offers one chip for each subject name and reports the choice through the static `Dis`, so the
 * listener needs no hold on this view. Each chip carries its subject ids in `_data`, `choose`
 * copies them into `_result`, and `confirm` sends that.
 */
#include "teachers/ScreenTeacherView.h"

#include "core/base/LanguageManager.h"
#include "core/base/SubjectData.h"
#include "core/shell/NavManager.h"
#include "teachers/TeacherRules.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

EventDispatcher ScreenTeacherView::Dis;

namespace {

constexpr QPointF kLabelPos(30, TopBar::kHeight + 50);
constexpr qreal kLabelGap = 25;
constexpr int kColumns = 4;
constexpr QSizeF kChipSize(240, 80);
constexpr QSizeF kChipStep(260, 100);

} // namespace

void ScreenTeacherView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("ScreenViewTitleTxt"),
                TopBarOptions{.onBack = {this, &ScreenTeacherView::leave}, .bold = true})
        ->addText(getString("ScreenViewSubmitTxt"), {this, &ScreenTeacherView::confirm});
    buildChips();
    complate();
}

void ScreenTeacherView::buildChips() {
    const auto label = addAt<BaseText>(kLabelPos, "学科", BaseText::kFit, StyleConfig::F4, StyleConfig::C3);
    for (int index = 0; const auto &[name, ids] : TeacherRules::subjectIdsByName(SubjectData::Dic)) {
        // The chips fill rows of four: index 6 gives row 1, column 2, which is 520 units right of
        // the label's edge and 100 below the first row.
        const auto [row, column] = std::div(index++, kColumns);
        const QPointF position(label->x() + column * kChipStep.width(),
                               label->bottom() + kLabelGap + row * kChipStep.height());
        const auto &chip = _chips.emplace_back(addAt<ScreenBtn>(position, kChipSize, name));
        chip->_data = Value::listOf(ids);
        chip->on(ScreenBtn::BTN_CLICK, this, [this, chosen = chip.get()] { choose(*chosen); });
    }
}

void ScreenTeacherView::choose(const ScreenBtn &chosen) {
    // One chip at most stays chosen, as the others are reset here; `_result` likewise keeps only
    // the last choice.
    for (const auto &chip : _chips) {
        if (chip.get() != &chosen)
            chip->unchose();
    }
    _result.set("subjectIds", chosen._data);
}

void ScreenTeacherView::confirm() {
    // The result goes out before the view closes, and without a choice it goes out as it stands.
    // The back button calls `leave` alone, so listeners hear nothing.
    Dis.dispatch(SCREEN_RESULT, _result);
    leave();
}

void ScreenTeacherView::leave() {
    NavManager::ShowNav();
    NavManager::showAfterPop();
    close();
}
