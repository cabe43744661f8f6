// What stands above a catalogue of lessons: a top bar with the back button and a search box, and the filter bar.
#pragma once

#include "platform/display/InputField.h"
#include "widgets/TopBar.h"
#include "widgets/VerticalFilterBox.h"

class CatalogueHeader final : public Node {
public:
    static constexpr qreal kTopBarHeight = 148;
    static constexpr qreal kFilterHeight = 110;
    static constexpr qreal kHeight = kTopBarHeight + kFilterHeight;

    // The search box stands in the top 148 units and the filter bar under them, whatever the bar's own height: a
    // taller bar only reaches under the filter bar.
    CatalogueHeader(const QString &placeholder, const Callback<> &onBack, qreal topBarHeight = kTopBarHeight);

    [[nodiscard]] InputField &searchField() const { return *_field; }
    [[nodiscard]] VerticalFilterBox &filter() const { return *_filter; }

private:
    void buildSearchBox(const QString &placeholder);
    void buildSearchButton(Node &box);
    void updatePlaceholder();
    void confirmSearch();

    Ref<BaseText> _placeholder;
    Ref<InputField> _field;
    Ref<Node> _buttonLabel;
    Ref<VerticalFilterBox> _filter;
};
