/*
 * Stacks the items of a page from top to bottom: `_end` holds the lower edge of the last one, and
 * each new item is placed below it and moves it on. The boxes are also collected, so that the
 * submit button can watch them and `emptyBoxes` can reset them. The order of calls matters: the
 * button is handed the boxes and the least length known at that moment, so the boxes have to be
 * added first.
 */
#include "account/StepPage.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "widgets/BaseBtn.h"
#include "widgets/Form.h"
#include "widgets/IconLabel.h"

namespace {

constexpr qreal kMargin = 60;
constexpr qreal kWidth = qorin::AppWidth - 2 * kMargin;
constexpr qreal kShortBoxWidth = 600;
constexpr qreal kBoxHeight = 105;
constexpr qreal kFieldInset = 40; // the typed text keeps this far from either end of its box
constexpr qreal kButtonHeight = 110;
constexpr qreal kSectionGap = 60;
constexpr qreal kGap = 36;
constexpr qreal kNoteLeading = 30;
constexpr qreal kSuccessTop = 170;
constexpr qreal kSuccessIconGap = 10;
constexpr int kShortestPayPassword = 6;

InputOptions rulesOf(StepPage::Content content) {
    switch (content) {
    case StepPage::Content::SmsCode: return {.filter = InputFilter::Digits, .maxChars = 6};
    case StepPage::Content::Phone: return {.filter = InputFilter::Digits, .maxChars = 15};
    case StepPage::Content::PayPassword: break;
    }
    // The pay password leaves the switch for these rules, the only masked ones.
    return {.filter = InputFilter::Account, .maxChars = 20, .masked = true};
}

} // namespace

void StepPage::addItem(const Ref<Node> &item, qreal gapAbove) {
    item->setPos(kMargin, _end + gapAbove);
    _end = addChild(item)->bottom();
}

void StepPage::addHeading(const QString &text) {
    addItem(make<BaseText>(text, kWidth, StyleConfig::F2, StyleConfig::C2), kSectionGap);
}

Ref<BaseInput> StepPage::addBox(Content content, const QString &placeholderKey, Callback<> onGetCode) {
    auto options = rulesOf(content);
    // Beside a get-code button the box is 600 wide, which leaves 600 - 2 * 40 = 520 for the typed
    // text.
    options.size = {onGetCode.isSet() ? kShortBoxWidth : kWidth, kBoxHeight};
    options.field = {kFieldInset, 0, options.size.width() - 2 * kFieldInset, kBoxHeight};
    options.defaultTxt = LanguageManager::getString(placeholderKey);
    auto box = _boxes.emplace_back(make<BaseInput>(options));
    addItem(box, kGap);
    // One pay password box raises the least length that the page's submit button is given from 1
    // to 6.
    if (content == Content::PayPassword)
        _leastLength = kShortestPayPassword;
    if (onGetCode.isSet()) {
        _onGetCode = std::move(onGetCode);
        // Ends flush with the full-width boxes. The y is read after `addItem`, which is what
        // places the box. A page keeps one callback and one position, so a second box with a
        // callback would replace the first one's.
        _getCodePosition = {kMargin + kWidth - kGetCodeSize.width(), box->y()};
    }
    return box;
}

void StepPage::addSubmitButton(const QString &labelKey, const Callback<> &onTap) {
    const auto button = make<BaseBtn>(QSizeF(kWidth, kButtonHeight), LanguageManager::getString(labelKey));
    button->on(PointerEvent::Click, this, [onTap] { onTap(); });
    Form::activateWhenFilled(button, _boxes, _leastLength);
    addItem(button, kSectionGap);
}

void StepPage::addLink(const QString &text, const Callback<> &onTap) {
    const auto link = make<BaseText>(text, BaseText::kFit, StyleConfig::F3, StyleConfig::C2, Align::Left,
                                     TextOptions{.underline = true});
    Comm::drawClickArea(link);
    link->on(PointerEvent::Click, this, [onTap] { onTap(); });
    addItem(link, kSectionGap);
}

Ref<BaseText> StepPage::addNote(const QString &text) {
    auto note = make<BaseText>(text, kWidth, StyleConfig::F3, StyleConfig::C3, Align::Left,
                               TextOptions{.wrap = true, .leading = kNoteLeading});
    addItem(note, kGap);
    return note;
}

void StepPage::addSuccess(const QString &text) {
    const auto line =
        makeIconLabel("/res/global/ic_prompt_success.png", text, StyleConfig::F1, StyleConfig::C1, kSuccessIconGap);
    addItem(line, kSuccessTop);
    // `addItem` has put the line at the left margin; this moves it to the middle and leaves its
    // height alone.
    line->centreX(qorin::AppWidth);
}

void StepPage::emptyBoxes() {
    for (const auto &box : _boxes) {
        box->setText({});
        // Also takes back the border that a refusal may have marked.
        box->setBorderUnChose();
    }
}
