/*
 * Builds the tab bar from one table and turns a tap into a swap of the root screen. The index ties
 * everything together: button i belongs to row i of `kTabs` and to the `Tab` of value i, so the
 * three must keep the same order. A click leads to `open`, which marks the tab and then asks
 * `ViewManager` for the screen.
 */
#include "core/shell/NavMenu.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"

namespace {

constexpr QRgb kUnclickedColor = 0x888888;
constexpr QRgb kClickedColor = StyleConfig::C1;

struct TabInfo {
    const char *icon;
    const char *captionKey;
    const char *root;
    const char *guestRoot;
};

// In the order of `Tab`.
constexpr std::array kTabs{
    TabInfo{"/res/global/ic_menu_course", "NavMenuOrderTxt", "LessonView", "NoLoginLessonView"},
    TabInfo{"/res/global/ic_menu_findteacher", "NavMenuClassTxt", "SearchTeacherView", "NoLoginSearchTeacherView"},
    TabInfo{"/res/global/ic_menu_class", "NavMenuPointTxt", "ClassView", "NoLoginClassView"},
    TabInfo{"/res/global/ic_menu_myself", "NavMenuInfoTxt", "InfoView", "NoLoginInfoView"},
};

} // namespace

NavBitMapBtn::NavBitMapBtn(const QString &basePath, const QString &clickedPath, QSizeF area, const QString &caption)
    : BitMapBtn(basePath, clickedPath, area),
      _caption(add<BaseText>(caption, area.width(), StyleConfig::F4, kUnclickedColor, Align::Center)) {
    // Centres icon and caption as one block. In an area 160 high, an icon of 80 and a text of 40
    // leave 40, so the icon starts at 20.
    picture().setY((area.height() - picture().height() - _caption->textHeight()) / 2);
    _caption->setY(picture().bottom());
}

void NavBitMapBtn::setChose() {
    BitMapBtn::setChose();
    _caption->setColor(kClickedColor);
}

void NavBitMapBtn::unChose() {
    BitMapBtn::unChose();
    _caption->setColor(kUnclickedColor);
}

NavMenu::NavMenu() {
    setY(qorin::AppHeight - kHeight);
    graphics().fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C6);
    graphics().fillRect({0, 0, qorin::AppWidth, 2}, StyleConfig::C5);

    const QSizeF area(qorin::AppWidth / kTabs.size(), kHeight);
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const QString icon = kTabs[i].icon;
        _buttons[i] = addAt<NavBitMapBtn>({qreal(i) * area.width(), 0}, icon + ".png", icon + "_selected.png", area,
                                          LanguageManager::getString(kTabs[i].captionKey));
        _buttons[i]->on(BitMapBtn::CLICK, this, [this, i] { open(Tab(i)); });
    }
}

// Goes through all the buttons, so that the one chosen before is released as well.
void NavMenu::setChoseNotEvent(Tab tab) {
    for (const auto &button : _buttons)
        button == _buttons.at(size_t(tab)) ? button->setChose() : button->unChose();
}

std::optional<Tab> NavMenu::chosen() const {
    const auto *const button = std::ranges::find_if(_buttons, &BitMapBtn::isChosen);
    // The distance from the first button is the tab's value: the third button gives 2, which is
    // `Tab::Classes`.
    return button == _buttons.end() ? std::nullopt : std::optional(Tab(button - _buttons.begin()));
}

void NavMenu::open(Tab tab) {
    setChoseNotEvent(tab);
    const auto &info = kTabs.at(size_t(tab));
    // The login state is read at each tap, so the same bar serves guests and members.
    ViewManager::SwapView(NavManager::LoginType == NavManager::LoggedIn ? info.root : info.guestRoot);
}
