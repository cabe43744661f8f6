// The list that every list screen is made of. It keeps only as many rows as meet its window and binds them to records
// from the scroll position, so a frame costs the same however many records there are. It brings pull-to-refresh,
// paging, the back-to-top button and the empty panel along. `docs/lists.md` shows a screen built on it.
#pragma once

#include "widgets/EmptyPanel.h"
#include "widgets/ListRow.h"
#include "widgets/ListSelection.h"
#include "widgets/PullToRefresh.h"

// When the list's movement ends a press on a row as a tap.
enum class ScrollEndsTaps {
    WhenItMoves, // at any change of the position
    Always,      // at every scroll event, a drag step that moves nothing included; the rows allow no sideways way and
                 // keep their highlight until the release
    Never,       // the rows decide by their own limits
};

// Where the back-to-top button stands.
enum class BackTopPlace {
    Screen, // at four fifths of the screen, wherever the list begins
    Window, // at four fifths of the window, and no lower than a fifth of the window above the end of the rows
};

// What the empty panel does while a refresh runs. One that goes comes back only with a reply.
enum class EmptyAtRefresh { MovesWithRows, StaysInPlace, Goes };

struct ListOptions {
    QSizeF size; // of the window
    std::function<Ref<ListRow>()> makeRow;
    qreal gap = 0;                                      // below each row
    std::function<qreal(const Value &record)> heightOf; // only where rows differ in height
    std::optional<QRgb> background;
    bool bareWhenEmpty = false; // the screen's ground shows behind the empty panel, not the background
    // The screen's ground shows below the rows, save that entering the edit mode draws the background, until the edit
    // mode ends or the records change.
    bool backgroundWhileEditing = false;
    // The content is drawn at least this much taller than the window, so that a short list can be pulled too; a list
    // without records may take another amount. `roomBelowRows` is drawn after the last row.
    qreal overWindow = 1;
    std::optional<qreal> emptyOverWindow;
    // In place of the two above: the content's least height, which stays when the window shrinks.
    std::optional<qreal> leastHeight;
    std::optional<qreal> emptyTop; // of the empty panel in the content; the header's bottom without it
    qreal roomBelowRows = 0;
    std::optional<RefreshOptions> refresh = RefreshOptions{};
    EmptyAtRefresh emptyAtRefresh = EmptyAtRefresh::MovesWithRows;
    bool refreshClosesDelArea = true;      // off: a refresh only ends the edit mode, and an open delete area stays open
    std::optional<qreal> backTopAfter = 1; // in window heights
    BackTopPlace backTopPlace = BackTopPlace::Screen;
    bool fastRun = true;
    ScrollEndsTaps scrollEndsTaps = ScrollEndsTaps::WhenItMoves;
    // Off: the list asks for the next page when it comes to rest near its end. On: coming near the end arms the
    // request, and the next rest outside the edit mode sends it, wherever the list then stands, also while an earlier
    // one is on its way.
    bool armsNextPage = false;
    // The list is dragged only where a press allows it: at once beside the rows, and after a row's own test on them.
    // Every release forbids it again.
    bool scrollsPerPress = false;
    // On: rows ask for their pictures only when a scroll of the list comes to its end, not when records are shown or
    // the list is moved from the code.
    bool picturesAtScrollEnd = false;
};

class RecycledList final : public Node {
public:
    // These three carry the row's record.
    static constexpr auto LIST_CLICK = ListBox::LIST_CLICK;
    static constexpr auto DEL_CLICK = "del_click";
    static constexpr auto DEL_AREA_OPEN = "del_area_open";
    // Answer with `setRecords` or `refreshFailed`.
    static constexpr auto REFRESH = PullToRefresh::REFRESH;
    // The student has scrolled to the end. Answer with `appendRecords`, even of none, or `pageFailed`; until then no
    // further page is asked for, unless the list arms its pages: then each armed rest asks again, and only the latest
    // request should count.
    static constexpr auto NEXT_PAGE = "next_page";
    // The back-to-top button has brought the list to its top.
    static constexpr auto BACK_TOP = "back_top";
    // The edit mode, its ticks, or the records that they lie among have changed.
    static constexpr auto SELECT_CHANGE = "select_change";

    explicit RecycledList(ListOptions options);

    [[nodiscard]] qreal width() const override { return _scroll->width(); }
    [[nodiscard]] qreal height() const override { return _scroll->height(); }
    void setHeight(qreal height) override;
    // Scrolls with the rows, above them.
    void setHeader(Ref<Node> header, qreal height);
    // What a list without records shows, below the header.
    void setEmpty(EmptyOptions options);

    // The records.

    [[nodiscard]] const Value::Items &records() const { return _records; }
    [[nodiscard]] int count() const { return int(_records.size()); }
    // Ends a refresh and a page request. Pass `position()` to stay in place, or a saved position to return to it.
    void setRecords(Value::Items records, qreal position = 0);
    void appendRecords(const Value::Items &page);
    void removeRecords(const Value::Items &records);
    // Neither rows nor the empty panel, as before the first records.
    void clear();
    // Shows the records again after they, or their heights, have changed.
    void redraw();
    void refreshFailed();
    void pageFailed();

    // Scrolling.

    [[nodiscard]] qreal position() const { return _scroll->verticalScrollPosition(); }
    // At once, and no further than the ends.
    void scrollTo(qreal position);
    // Ends a drag or a glide where it stands.
    void stop() { scrollTo(position()); }
    // Whether the list is pressed or gliding.
    [[nodiscard]] bool isMoving() const;
    [[nodiscard]] Scroll &scroll() const { return *_scroll; }
    [[nodiscard]] bool scrollsPerPress() const { return _options.scrollsPerPress; }
    void setRefreshEnabled(bool enabled);

    // Editing, for lists of `DeletableRow`s. `ListEditMode` puts the bars around it.

    [[nodiscard]] bool isEditing() const { return _editing; }
    // Either way nothing is ticked afterwards.
    void setEditing(bool editing);
    [[nodiscard]] bool isSelected(const Value &record) const { return _selection.contains(record); }
    // The ticked ones of the present records, in list order.
    [[nodiscard]] Value::Items selected() const { return _selection.among(_records); }
    void setSelected(const Value::Items &records, bool selected);
    // At most one record's delete area is open.
    [[nodiscard]] bool isDelAreaOpen(const Value &record) const { return _swiped == record; }
    void openDelArea(const Value &record);
    void closeDelArea();

private:
    [[nodiscard]] Ref<ListRow> newRow();
    [[nodiscard]] qreal lastPosition() const;
    void recordsChanged();
    void layOut();
    void showEmptyPanel();
    void placeEmptyPanel();
    void bindRows(bool again);

    void onPress();
    void onContentPress(const PointerEvent &event);
    void onScroll();
    void onRest();
    void loadPictures();
    void loadPicturesUnasked();
    void askForNextPage();
    void showBackTop(bool shown);

    ListOptions _options;
    Ref<Scroll> _scroll;
    Ref<Node> _body;
    Ref<PullToRefresh> _refresh;
    Ref<Node> _header;
    Ref<Node> _emptyPanel;
    Ref<Node> _backTop;
    std::optional<EmptyOptions> _empty;
    qreal _headerHeight = 0;
    qreal _rowHeight = 0;
    qreal _bodyHeight = 0;

    Value::Items _records;
    std::vector<qreal> _tops; // of each record's row, and the end of the last one
    std::vector<Ref<ListRow>> _rows;
    bool _loaded = false;
    bool _touched = false; // since the last page request, so that an empty page does not ask for the next
    bool _pageAsked = false;
    bool _pageArmed = false;
    qreal _boundPosition = 0;

    ListSelection _selection;
    Value _swiped;
    bool _editing = false;
    bool _editingGround = false; // the background that the edit mode has drawn
};
