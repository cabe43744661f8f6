// A row that a swipe to the left slides aside to uncover a red delete area, and that shows a check mark in the list's
// edit mode. Its parts go into `body()`.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/ListRow.h"

enum class SwipeStyle {
    // Decided again at every move: while the finger keeps within 20 pixels of the press height, 100 pixels to the left
    // open the row and 100 to the right close it; further up or down, the list scrolls, unless the press has swiped.
    Flick,
    // Decided once, by the first 20 units: the row follows the finger sideways and settles at the nearer end.
    Follow,
};

// Which open delete areas a press on a row closes.
enum class PressCloses {
    None,
    Others, // those of the other rows
    All,    // this row's too
};

struct DeletableOptions {
    Separator separator = Separator::Bottom;
    SwipeStyle swipe = SwipeStyle::Flick;
    QString deleteKey = "global_del"; // of the text on the delete area
    PressCloses pressCloses = PressCloses::Others;
    bool wholeRowTicks = true;      // off: only a tap on the check mark's 80 × 80 box ticks the row
    bool sidewaysCancelsTap = true; // off: a press that opens or closes nothing stays a tap, however far it went
    // Off: a delete needs the press and the release on the area. On: the release anywhere deletes, unless the finger
    // has moved 20 units away from where it pressed the area.
    bool deletesOnRelease = false;
    // On a list that scrolls per press: a press on the open delete area lets the list scroll at once.
    bool areaPressScrolls = false;
    // On: the edit mode puts an open delete area away at once; off: it slides shut.
    bool editingShutsAtOnce = false;
};

class DeletableRow : public ListRow {
public:
    explicit DeletableRow(QSizeF size, DeletableOptions options = {});

protected:
    [[nodiscard]] Node &body() const { return *_body; }
    // `showList` hides what would lie under the check mark while this holds.
    [[nodiscard]] bool isEditing() const;

    // A tap outside the edit mode, with the delete area closed; dispatches `LIST_CLICK` on the list.
    virtual void activated() { ListRow::tapped(); }
    // A tap in the edit mode, whether or not it ticks the row.
    virtual void tappedWhileEditing() {}
    // The body has slid aside by `openness` of the delete area's width: 0 closed, 1 open. Parts that are drawn moving
    // a shorter way than the delete area move back by the difference here.
    virtual void slid(qreal /*openness*/) {}

private:
    enum class Direction { Undecided, Sideways, Vertical };

    void prepare(bool isNewRecord) final;
    void tapped() final;

    void buildDeleteArea();
    void onAreaPress(const PointerEvent &event);
    void onAreaMove(const PointerEvent &event);
    void onAreaRelease();
    void stopFollowingArea();

    void onPress(const PointerEvent &event);
    void onMove(const PointerEvent &event);
    void flick(QPointF travel);
    void follow(QPointF travel);
    void onRelease();
    void stopFollowing();
    void setOpen(bool open);
    void slideIntoPlace();
    void moveBody(qreal x);
    void reportSlide();
    [[nodiscard]] qreal restingX() const;

    DeletableOptions _options;
    Ref<Node> _body;
    Ref<Node> _deleteArea;
    Ref<Picture> _check;
    bool _open = false;
    std::optional<QPointF> _pressPoint; // screen pixels, while the row follows a finger
    std::optional<QPointF> _areaPress;  // screen pixels, while a press on the delete area may still delete
    qreal _grip = 0;
    Direction _direction = Direction::Undecided;
};
