// The bars of a list's edit mode: one over the screen's top bar with cancel, a title and select-all, and the delete
// button along the bottom, for which the list makes room. Add it to the screen last; it shows while the list is
// editing.
#pragma once

#include "widgets/BaseBtn.h"
#include "widgets/RecycledList.h"

struct EditOptions {
    QString title;          // empty: the number of ticked rows
    bool boldTitle = false; // as the screen's own top bar draws its title
    QString nothingChosen;  // the toast for deleting with no row ticked
    // Gets the ticked records. Removing them and leaving the mode are up to the screen, once the service has agreed.
    Callback<const Value::Items &> onDelete;
    qreal barHeight = 150;
    BaseBtn::Style barStyle{
        .color = StyleConfig::C6, .pressedColor = StyleConfig::C7, .textColor = StyleConfig::C11, .corner = 0};
    // A press on the delete bar that moves farther than this, either way, deletes nothing.
    std::optional<qreal> barTolerance;
    bool canUntickAll = true;  // select-all turns into its opposite when every row is ticked
    bool allowsRefresh = true; // a refresh leaves the mode
    // The texts' keys: screens name them differently, for the same words.
    QString cancelKey = "global_cancel";
    QString selectAllKey = "global_allChose";
    QString untickAllKey = "global_allUnChose";
};

class ListEditMode final : public Node {
public:
    ListEditMode(Ref<RecycledList> list, EditOptions options);

private:
    void buildTopBar();
    void buildDeleteBar();
    void followList();
    void toggleAll();
    void deleteTicked();
    [[nodiscard]] bool offersUntickAll() const;

    Ref<RecycledList> _list;
    EditOptions _options;
    Ref<BaseText> _title;
    Ref<BaseText> _selectAll;
};
