#include "ondemand/CatalogueHeader.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "platform/display/Tween.h"
#include "widgets/EntryField.h"
#include "widgets/PopMessageManager.h"

using namespace StyleConfig;

namespace {

constexpr QRectF kBox(0, 0, 928, 105);
constexpr QPointF kBoxPos(qorin::AppWidth - 33 - kBox.width(), (CatalogueHeader::kTopBarHeight - kBox.height()) / 2);
constexpr qreal kCorner = 20;
constexpr qreal kOutline = 2;
constexpr QRectF kButton(0, 0, 140, kBox.height());
constexpr QRectF kFieldArea(30, 0, 728, kBox.height());
constexpr qreal kPulseScale = 1.2;
constexpr auto kPulseTime = 200ms;

} // namespace

CatalogueHeader::CatalogueHeader(const QString &placeholder, const Callback<> &onBack, qreal topBarHeight)
    : _filter(addAt<VerticalFilterBox>({0, kTopBarHeight}, QSizeF(qorin::AppWidth, kFilterHeight))) {
    add<TopBar>(QString(), TopBarOptions{.onBack = {this,
                                                    [this, onBack] {
                                                        _filter->hideSelect();
                                                        onBack();
                                                    }},
                                         .size = {qorin::AppWidth, topBarHeight},
                                         .lineWidth = 0});
    buildSearchBox(placeholder);
}

void CatalogueHeader::buildSearchBox(const QString &placeholder) {
    const auto box = addAt(kBoxPos);
    box->graphics()
        .fillRoundRect(kBox, kCorner, C5)
        .fillRoundRect(kBox.adjusted(kOutline, kOutline, -kOutline, -kOutline), kCorner - 2 * kOutline, C0);
    _placeholder = box->addAt<BaseText>(kFieldArea.topLeft(), placeholder, kFieldArea.width(), F3, C9);
    _placeholder->centreY(kBox.height());
    _field = box->add<EntryField>(kFieldArea, TextFormat{.size = EntryField::kFontSize, .color = C1});
    for (const auto *type : {InputField::FocusIn, InputField::FocusOut})
        _field->on(type, this, &CatalogueHeader::updatePlaceholder);
    buildSearchButton(*box);
}

void CatalogueHeader::buildSearchButton(Node &box) {
    const auto button = box.addAt({kBox.width() - kButton.width(), 0});
    button->graphics().fillRoundRect(kButton, kCorner, C1).fillRect({0, 0, kCorner, kButton.height()}, C1);
    button->on(PointerEvent::Click, this, &CatalogueHeader::confirmSearch);

    _buttonLabel = button->addAt(kButton.center()); // so that it grows from its middle
    _buttonLabel->add<BaseText>(LanguageManager::getString("global_searchTxt"), BaseText::kFit, F2, C0, Align::Center)
        ->centreIn({});
}

void CatalogueHeader::updatePlaceholder() {
    _placeholder->setVisible(_field->text().isEmpty() && !_field->hasFocus());
}

// The list follows the text as it is typed, so there is nothing left to start.
void CatalogueHeader::confirmSearch() {
    Tween::to(_buttonLabel, kPulseTime).scale(kPulseScale).then(this, [this] {
        Tween::to(_buttonLabel, kPulseTime).scale(1).then(this, [this] {
            if (Comm::trim(_field->text()).isEmpty())
                PopMessageManager::addMessage("没有输入搜索关键字!");
        });
    });
}
