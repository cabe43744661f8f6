// A node of the display tree: its own drawing with its children on top, last child uppermost. A parent holds its
// children; nodes are always made by `make<T>` or `add<T>`.
#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/events/EventDispatcher.h"

#include <QMarginsF>
#include <QTransform>

class Node : public EventDispatcher {
public:
    // Sent to every node of a subtree that joins or leaves the stage.
    static constexpr auto AddedToStage = "addedToStage";
    static constexpr auto RemovedFromStage = "removedFromStage";
    // These bubble: the first from the new child, the second from the parent that has just lost one.
    static constexpr auto Added = "added";
    static constexpr auto Removed = "removed";

    Node();
    ~Node() override;
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    // The tree.

    // Makes a node and adds it on top.
    template <class T = Node, class... Args>
    Ref<T> add(Args &&...args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    // The same at a position, which the node has by the time it hears of the stage.
    template <class T = Node, class... Args>
    Ref<T> addAt(QPointF position, Args &&...args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->setPos(position);
        return addChild(std::move(child));
    }
    // Takes the child from its former parent. One that is already here only changes its place in the order.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        insertChild(childCount(), child);
        return child;
    }
    virtual void insertChild(int index, Ref<Node> child);
    // Takes over a node that is on the stage elsewhere, without its ever leaving the stage.
    void adopt(Ref<Node> child);
    void removeFromParent();
    void removeChildren();

    [[nodiscard]] Node *parent() const { return _parent; }
    [[nodiscard]] const std::vector<Ref<Node>> &children() const { return _children; }
    [[nodiscard]] int childCount() const { return int(_children.size()); }
    // These give null, or -1, when there is no such child.
    [[nodiscard]] Ref<Node> childAt(int index) const;
    [[nodiscard]] Ref<Node> childByName(const QString &name) const;
    [[nodiscard]] int indexOf(const Node *child) const;
    // Whether the node is this one or lies anywhere inside it.
    [[nodiscard]] bool contains(const Node *node) const;
    // This node and everything inside it, in painting order.
    [[nodiscard]] std::vector<Ref<Node>> subtree();
    [[nodiscard]] Ref<Node> ref() { return std::static_pointer_cast<Node>(shared_from_this()); }

    [[nodiscard]] bool onStage() const { return _onStage; }
    // Runs the function once: now when the node is on the stage, otherwise when it gets there.
    void whenOnStage(std::function<void()> function);

    [[nodiscard]] const QString &name() const { return _name; }
    void setName(QString name) { _name = std::move(name); }

    // Place and size, in the parent's coordinates.

    [[nodiscard]] QPointF pos() const { return _place.pos; }
    [[nodiscard]] qreal x() const { return _place.pos.x(); }
    [[nodiscard]] qreal y() const { return _place.pos.y(); }
    [[nodiscard]] qreal scaleX() const { return _place.scaleX; }
    [[nodiscard]] qreal scaleY() const { return _place.scaleY; }
    [[nodiscard]] qreal rotation() const { return _place.rotation; }
    void setPos(QPointF pos);
    void setPos(qreal x, qreal y) { setPos({x, y}); }
    void setX(qreal x) { setPos(x, y()); }
    void setY(qreal y) { setPos(x(), y); }
    void setScale(qreal x, qreal y);
    void setScale(qreal both) { setScale(both, both); }
    // Clockwise degrees about the origin.
    void setRotation(qreal degrees);

    // The extent of the drawing and of all children, hidden ones too; a clipped child counts as far as its clip.
    [[nodiscard]] QRectF bounds() const;
    // The same in the node's own coordinates.
    [[nodiscard]] QRectF localBounds() const;
    [[nodiscard]] virtual qreal width() const { return bounds().width(); }
    [[nodiscard]] virtual qreal height() const { return bounds().height(); }
    // These set the scale.
    virtual void setWidth(qreal width);
    virtual void setHeight(qreal height);
    void setSize(qreal width, qreal height);
    // Moves the node, as it is scaled now, to the middle of an area of its parent: both ways, or only one.
    void centreIn(const QRectF &area);
    void centreX(qreal width, qreal left = 0);
    void centreY(qreal height, qreal top = 0);
    // Undoes the stage's uneven stretch for this node and all inside it, by drawing it narrower or lower towards the
    // anchor within its own bounds. Layout is not affected: position, scale and size read as before on every screen.
    void keepAspect(std::optional<Qt::Alignment> anchor = Qt::AlignCenter);
    // Undoes that stretch for this node and all inside it by its own scale, which becomes `factors` about its origin,
    // whatever it was; its size then reads as it is drawn. Nothing inside it is corrected again.
    void setEvenScale(QSizeF factors);
    // Where the node ends.
    [[nodiscard]] qreal right() const { return x() + width(); }
    [[nodiscard]] qreal bottom() const { return y() + height(); }

    // Global coordinates are screen pixels.
    [[nodiscard]] QTransform globalTransform() const;
    [[nodiscard]] QPointF localToGlobal(QPointF point) const { return globalTransform().map(point); }
    [[nodiscard]] QPointF globalToLocal(QPointF point) const { return globalTransform().inverted().map(point); }
    // The pointer's position in this node's coordinates.
    [[nodiscard]] QPointF pointer() const;

    // Looks.

    [[nodiscard]] Graphics &graphics() { return _graphics; }
    [[nodiscard]] qreal alpha() const { return _place.alpha; }
    [[nodiscard]] bool isVisible() const { return _place.visible; }
    void setAlpha(qreal alpha);
    void setVisible(bool visible);
    // Each limits painting and touches, in the node's own coordinates. A mask has smooth edges; a rectangle is cheaper.
    void setClipRect(const QRectF &rect);
    void setMask(const QPainterPath &mask);

    // The part of a local rectangle that lies within the window and all clips, in screen pixels; empty when the node
    // is off the stage, hidden or transparent. What lies on top of it is not considered.
    [[nodiscard]] QRectF shownArea(const QRectF &local) const;
    // Whether something opaque lies on top of the node at a point of the screen.
    [[nodiscard]] bool isCoveredAt(QPointF global) const;

    // Touches.

    [[nodiscard]] bool takesInput() const { return _takesInput; }
    [[nodiscard]] bool childrenTakeInput() const { return _childrenTakeInput; }
    // Off: touches pass through the node's own drawing, but still reach its children.
    void setTakesInput(bool takes) { _takesInput = takes; }
    // Off: a touch on a child has this node as its target.
    void setChildrenTakeInput(bool take) { _childrenTakeInput = take; }
    // Sets both.
    void setTouchable(bool touchable) { _takesInput = _childrenTakeInput = touchable; }
    // Touches anywhere within the node's bounds and these margins reach it. Its size stays as it is.
    void setHitMargins(QMarginsF margins) { _hitMargins = margins; }
    // A press on this node or inside it leaves the keyboard focus alone, as the clear button of a field must.
    void setKeepsFocus(bool keeps) { _keepsFocus = keeps; }
    // They act like real ones at the pointer's current position.
    void simulatePress();
    void simulateClick();

    // Nodes in existence, on the stage or not.
    [[nodiscard]] static int liveNodes();

    // The outermost of this node and its ancestors that keeps its aspect or is counter-scaled; null when none does, or
    // none needs to.
    [[nodiscard]] const Node *aspectKeeper() const;

protected:
    // For nodes that show more than `graphics()`: where that is, how it is painted, and whom a touch on it reaches.
    [[nodiscard]] virtual std::optional<QRectF> contentBounds() const { return std::nullopt; }
    virtual void paintContent(QPainter &) {}
    [[nodiscard]] virtual bool isContentOpaque() const { return false; }
    [[nodiscard]] virtual Node *contentTarget() { return this; }

    // Lives while a node's content changes: repaints where the node was and where it is afterwards.
    class Change {
    public:
        explicit Change(Node &node);
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;
        ~Change();

    private:
        Node &_node;
    };
    // For a change within the node's bounds that leaves them as they are: repaints that part alone.
    void damageArea(const QRectF &local);

    // Whether this node is that keeper, and corrects the stretch as it is drawn rather than by its scale.
    [[nodiscard]] bool correctsAsDrawn() const;
    // How a node that keeps its aspect is drawn narrower or lower: the stage's correction, unless the node evens out
    // one direction itself.
    [[nodiscard]] virtual QSizeF aspectFactors() const;

    [[nodiscard]] EventDispatcher *eventParent() const override { return _parent; }

private:
    friend class Graphics;
    friend class Stage;

    struct Place {
        QPointF pos;
        qreal scaleX = 1;
        qreal scaleY = 1;
        qreal rotation = 0;
        qreal alpha = 1;
        bool visible = true;
        std::optional<Qt::Alignment> aspectAnchor;
        bool hasEvenScale = false;

        bool operator==(const Place &) const = default;
    };
    struct Extent {
        std::optional<QRectF> measured;
        QRectF ink;
    };

    template <class Edit>
    void editPlace(Edit edit);
    void link(int index, Ref<Node> child);
    void unlink();
    void announceStage(bool onStage);

    [[nodiscard]] QTransform layoutTransform() const;
    [[nodiscard]] QTransform transform() const;
    [[nodiscard]] const Extent &extent() const;
    [[nodiscard]] bool isDrawn() const { return _place.visible && _place.alpha > 0; }
    void forgetBounds();
    void damage();

    // With `anyShape`, whatever is touched counts, whether it takes input or not.
    [[nodiscard]] Node *hitTest(QPointF inParent, bool anyShape);
    // The child on top at `point`, or this node where it stands for its children.
    [[nodiscard]] Node *hitChildren(QPointF point, bool standsForChildren);
    [[nodiscard]] bool covers(const QRectF &inParent) const;
    void paint(QPainter &painter, const QTransform &parentToScreen, qreal parentAlpha, const QRectF &exposed);
    void paintMasked(QPainter &painter, const QTransform &toScreen, qreal alpha, const QRect &area);
    void paintInside(QPainter &painter, const QTransform &toScreen, qreal alpha, const QRectF &exposed);

    Node *_parent = nullptr;
    std::vector<Ref<Node>> _children;
    QString _name;
    Place _place;
    Graphics _graphics{*this};
    std::optional<QRectF> _clip; // with a mask, its bounding rectangle
    QPainterPath _mask;
    std::optional<QMarginsF> _hitMargins;
    mutable std::optional<Extent> _extent;
    bool _onStage = false;
    bool _takesInput = true;
    bool _childrenTakeInput = true;
    bool _keepsFocus = false;
};
