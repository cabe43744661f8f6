// A row that a swipe to the left slides aside to uncover a red delete area, and that shows a check mark in the list's
// edit mode. Its parts go into `body()`.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/ListRow.h"

enum class SwipeStyle {
    Flick,  // a short way to the left opens the row by itself, one to the right closes it
    Follow, // the row follows the finger and settles at the nearer end
};

struct DeletableOptions {
    Separator separator = Separator::Bottom;
    SwipeStyle swipe = SwipeStyle::Flick;
    QString deleteKey = "global_del"; // of the text on the delete area
    bool closesOnPress = false;       // a press on the open row closes it; one on another row always does
    bool wholeRowTicks = true;        // off: only a tap on the check mark ticks the row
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

private:
    enum class Direction { Undecided, Sideways, Vertical };

    void prepare(bool isNewRecord) final;
    void tapped() final;

    void buildDeleteArea();
    void onPress(const PointerEvent &event);
    void onMove(const PointerEvent &event);
    void onRelease();
    void decide(QPointF travel);
    void stopFollowing();
    void setOpen(bool open);
    void slideIntoPlace();
    [[nodiscard]] qreal restingX() const;

    DeletableOptions _options;
    Ref<Node> _body;
    Ref<Node> _deleteArea;
    Ref<Picture> _check;
    bool _open = false;
    std::optional<QPointF> _pressPoint; // screen pixels, while the row follows a finger
    qreal _grip = 0;
    Direction _direction = Direction::Undecided;
};
