// The tab bar: four tabs along the bottom, each of which swaps to the root screen of its area or to its guest twin.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/BitMapBtn.h"

#include <array>

enum class Tab { Lessons, Teachers, Classes, Me };

// A tab: an icon over a caption.
class NavBitMapBtn final : public BitMapBtn {
public:
    NavBitMapBtn(const QString &basePath, const QString &clickedPath, QSizeF area, const QString &caption);

    void setChose() override;
    void unChose() override;

private:
    Ref<BaseText> _caption;
};

class NavMenu final : public Node {
public:
    static constexpr qreal kHeight = 160;

    // No tab is chosen at first.
    NavMenu();

    // Shows a tab as chosen without opening anything.
    void setChoseNotEvent(Tab tab);
    // Acts like a tap on the tab, so it does nothing when that is the chosen one.
    void tap(Tab tab) { _buttons.at(size_t(tab))->simulateClick(); }
    [[nodiscard]] std::optional<Tab> chosen() const;

private:
    void open(Tab tab);

    std::array<Ref<NavBitMapBtn>, 4> _buttons;
};
