/*
 * Links nodes into a tree, places and measures them, works out which part of the screen to
 * repaint, and paints and hit-tests from parent to child. A change of place or clip damages the
 * old area, alters the state, forgets the cached bounds it affects and damages the new area, in
 * that order, because damage is worked out from the current state. Measuring goes by the layout
 * transform, while painting, touches and global coordinates go by the one that also holds the
 * aspect correction. Links and stage flags are settled before the listeners told of them run,
 * since a listener may change the tree again.
 */
#include "platform/display/Node.h"

#include "platform/display/Coverage.h"
#include "platform/display/RasterCache.h"
#include "platform/display/Stage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

int nodeCount = 0;

// The list holds references, so a node stays alive while the list is walked, even if a listener
// removes it meanwhile.
void collect(const Ref<Node> &node, std::vector<Ref<Node>> &all) {
    all.push_back(node);
    for (const auto &child : node->children())
        collect(child, all);
}

// Smoothed edges and hairlines reach a little beyond a shape's geometry.
QRectF withFringe(const QRectF &area) {
    return area.adjusted(-1, -1, 1, 1);
}

} // namespace

Node::Node() {
    ++nodeCount;
}

Node::~Node() {
    --nodeCount;
    // A child can outlive its parent when someone else holds a reference to it, and its plain
    // parent pointer would then dangle.
    for (const auto &child : _children)
        child->_parent = nullptr;
}

int Node::liveNodes() {
    return nodeCount;
}

// The tree.

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the child alive while it is unlinked
void Node::insertChild(int index, Ref<Node> child) {
    Q_ASSERT(child && !child->contains(this));
    const CallScope scope;
    // The index counts places after the child has been taken out: with A, B, C, inserting A at 2
    // gives B, C, A. No event is sent, as the child neither joins nor leaves anything.
    if (child->_parent == this) {
        child->unlink();
        return link(index, child);
    }
    while (child->_parent) // a listener may put it somewhere else again
        child->removeFromParent();
    link(index, child);
    if (_onStage)
        child->announceStage(true);
    child->dispatch(Event(Added, true));
}

// Without the shortcut the child would hear that it left the stage and joined it again, and could
// lose the focus. That only applies when both are on the stage; otherwise this is an ordinary
// insertion on top.
void Node::adopt(Ref<Node> child) {
    if (!_onStage || !child->_onStage)
        return insertChild(childCount(), std::move(child));
    child->unlink();
    link(childCount(), child);
}

void Node::removeFromParent() {
    if (!_parent)
        return;
    const CallScope scope;
    auto *const formerParent = _parent;
    // Unlinking erases the parent's reference, which may be the last one to this node, and
    // listeners still have to run on both. The parent is locked through a weak pointer, which
    // gives null rather than throwing if nothing owns it.
    CallScope::keep(ref());
    CallScope::keep(formerParent->weak_from_this().lock());
    unlink();
    if (_onStage)
        announceStage(false);
    // The event starts at the former parent because this node no longer has a parent to bubble
    // through.
    formerParent->dispatch(Event(Removed, true));
}

void Node::removeChildren() {
    const CallScope scope;
    // The list is read afresh on each pass, since listeners may change it while a child is being
    // removed.
    while (!_children.empty())
        _children.back()->removeFromParent();
}

void Node::link(int index, Ref<Node> child) {
    child->_parent = this;
    Node *const linked =
        _children.insert(_children.begin() + std::clamp(index, 0, childCount()), std::move(child))->get();
    // The bounds go first, so that the damage below is measured with the new child. A child that
    // is not on the stage yet damages nothing here; `announceStage` does it once the flag is set.
    forgetBounds();
    linked->damage();
}

// Needs a parent. The damage comes before the link is cut, because finding the area on the screen
// means climbing through the ancestors.
void Node::unlink() {
    damage();
    auto *const parent = std::exchange(_parent, nullptr);
    parent->_children.erase(parent->_children.begin() + parent->indexOf(this));
    parent->forgetBounds();
    // An empty area repaints nothing by itself, but if an aspect keeper lies above, the loss of a
    // child may shift all of it, and then its whole ink is repainted.
    parent->damageArea({});
}

void Node::announceStage(bool onStage) {
    const auto nodes = subtree();
    // All flags change before any listener runs, so a listener sees the whole subtree in the same
    // state.
    for (const auto &node : nodes)
        node->_onStage = onStage;
    if (onStage)
        damage();
    const QString type = onStage ? AddedToStage : RemovedFromStage;
    for (const auto &node : nodes) {
        // An earlier listener may have moved this node on or off the stage again; the news would
        // then be out of date.
        if (node->_onStage == onStage && node->hasListener(type))
            node->dispatch(type);
    }
    if (!onStage)
        Stage::instance().dropFocusIfGone();
}

Ref<Node> Node::childAt(int index) const {
    return index >= 0 && index < childCount() ? _children[size_t(index)] : nullptr;
}

Ref<Node> Node::childByName(const QString &name) const {
    // Looks at direct children only; among equal names the lowest in painting order wins.
    const auto child = std::ranges::find(_children, name, &Node::_name);
    return child == _children.end() ? nullptr : *child;
}

int Node::indexOf(const Node *child) const {
    const auto place = std::ranges::find(_children, child, &Ref<Node>::get);
    return place == _children.end() ? -1 : int(place - _children.begin());
}

bool Node::contains(const Node *node) const {
    while (node && node != this)
        node = node->_parent;
    return node != nullptr;
}

std::vector<Ref<Node>> Node::subtree() {
    std::vector<Ref<Node>> all;
    collect(ref(), all);
    return all;
}

void Node::whenOnStage(std::function<void()> function) {
    if (_onStage)
        function();
    else
        once(AddedToStage, this, std::move(function));
}

// Place and size.

template <class Edit>
void Node::editPlace(Edit edit) {
    auto place = _place;
    edit(place);
    // One test of the sum is enough: NaN or infinity in any term carries through, and opposite
    // infinities add up to NaN. Such an edit is dropped whole and the old place stays.
    const bool isSound = std::isfinite(place.pos.x() + place.pos.y() + place.scaleX + place.scaleY + place.rotation);
    if (place == _place || !isSound)
        return;
    damage();
    _place = place;
    // Only the ancestors' bounds depend on the place; the node's own are in its own coordinates
    // and stay valid.
    if (_parent)
        _parent->forgetBounds();
    damage();
}

void Node::setPos(QPointF pos) {
    editPlace([&](Place &place) { place.pos = pos; });
}

void Node::setScale(qreal x, qreal y) {
    editPlace([&](Place &place) {
        place.scaleX = x;
        place.scaleY = y;
    });
}

void Node::setRotation(qreal degrees) {
    editPlace([&](Place &place) { place.rotation = degrees; });
}

void Node::setAlpha(qreal alpha) {
    editPlace([&](Place &place) { place.alpha = std::clamp(alpha, 0.0, 1.0); });
}

void Node::setVisible(bool visible) {
    editPlace([&](Place &place) { place.visible = visible; });
    if (_onStage && !visible)
        Stage::instance().dropFocusIfGone();
}

QRectF Node::localBounds() const {
    return extent().measured.value_or(QRectF());
}

QRectF Node::bounds() const {
    return layoutTransform().mapRect(localBounds());
}

void Node::setWidth(qreal width) {
    // Divides by the unscaled width: 300 for a drawing 120 wide gives a scale of 2.5. An empty
    // node is left alone, as no scale could give it a width. The scale is along the node's own
    // axis, so after a quarter turn it is `height()` that reads 300.
    if (const qreal natural = localBounds().width(); natural > 0)
        setScale(width / natural, scaleY());
}

void Node::setHeight(qreal height) {
    if (const qreal natural = localBounds().height(); natural > 0)
        setScale(scaleX(), height / natural);
}

void Node::setSize(qreal width, qreal height) {
    setWidth(width);
    setHeight(height);
}

void Node::centreIn(const QRectF &area) {
    centreX(area.width(), area.left());
    centreY(area.height(), area.top());
}

void Node::centreX(qreal width, qreal left) {
    // Moves by the distance between the two centres, so the origin may lie anywhere in the
    // drawing. With x at 10, bounds from 20 to 60 and an area from 0 to 100, x grows by 50 - 40 to
    // 20.
    setX(x() + left + width / 2 - bounds().center().x());
}

void Node::centreY(qreal height, qreal top) {
    setY(y() + top + height / 2 - bounds().center().y());
}

void Node::keepAspect(std::optional<Qt::Alignment> anchor) {
    editPlace([&](Place &place) {
        place.aspectAnchor = anchor;
        place.hasEvenScale = false;
    });
}

void Node::setEvenScale(QSizeF factors) {
    editPlace([&](Place &place) {
        place.scaleX = factors.width();
        place.scaleY = factors.height();
        place.aspectAnchor.reset();
        place.hasEvenScale = true;
    });
}

QTransform Node::layoutTransform() const {
    // Qt applies the last call first: points are scaled, then rotated, then moved.
    return QTransform::fromTranslate(x(), y()).rotate(rotation()).scale(scaleX(), scaleY());
}

QTransform Node::transform() const {
    const auto layout = layoutTransform();
    if (!correctsAsDrawn())
        return layout;
    const auto box = layout.mapRect(_clip ? localBounds() & *_clip : localBounds());
    const auto anchor = *_place.aspectAnchor;
    const qreal x = anchor & Qt::AlignLeft ? box.left() : anchor & Qt::AlignRight ? box.right() : box.center().x();
    const qreal y = anchor & Qt::AlignTop ? box.top() : anchor & Qt::AlignBottom ? box.bottom() : box.center().y();
    const auto factors = aspectFactors();
    // Applied after the layout, in the parent's coordinates, with the anchor as the fixed point. A
    // box from 100 to 300 with a factor of 0.5 is drawn from 150 to 250 when centred, and from 100
    // to 200 when anchored left.
    return layout * QTransform::fromTranslate(x, y).scale(factors.width(), factors.height()).translate(-x, -y);
}

QSizeF Node::aspectFactors() const {
    return Stage::instance().aspectCorrection();
}

const Node *Node::aspectKeeper() const {
    if (Stage::instance().aspectCorrection() == QSizeF(1, 1))
        return nullptr;
    const Node *outermost = nullptr;
    for (const auto *node = this; node; node = node->_parent)
        outermost = node->_place.aspectAnchor || node->_place.hasEvenScale ? node : outermost;
    return outermost;
}

// Only the outermost keeper corrects; a second correction further in would distort the drawing
// again.
bool Node::correctsAsDrawn() const {
    return _place.aspectAnchor && aspectKeeper() == this;
}

QTransform Node::globalTransform() const {
    return _parent ? transform() * _parent->globalTransform() : transform();
}

QPointF Node::pointer() const {
    return globalToLocal(Stage::instance().pointerPosition());
}

const Node::Extent &Node::extent() const {
    if (_extent)
        return *_extent;
    Extent all{_graphics.bounds(), _graphics.inkBounds()};
    if (const auto content = contentBounds()) {
        all.measured = enclose(all.measured, *content);
        all.ink |= *content;
    }
    for (const auto &child : _children) {
        // Asking each child, even one that is then skipped, fills its cache, which `forgetBounds`
        // relies on when it stops early.
        const auto &inner = child->extent();
        if (!inner.measured)
            continue;
        const auto toHere = child->layoutTransform();
        // A child clipped away entirely gives a null rectangle, which must not pull the bounds
        // towards its origin.
        if (const auto measured = child->_clip ? *inner.measured & *child->_clip : *inner.measured; !measured.isNull())
            all.measured = enclose(all.measured, toHere.mapRect(measured));
        // Hidden children count for the measure but not for the ink.
        if (child->isDrawn() && !inner.ink.isEmpty()) // keeping its aspect may move ink anywhere within its bounds
            all.ink |= toHere.mapRect(child->_place.aspectAnchor ? inner.ink | *inner.measured : inner.ink);
    }
    // Only the ink is cut here; the measure stays whole and the parent cuts it when it measures
    // this node.
    if (_clip)
        all.ink &= *_clip;
    return _extent.emplace(all);
}

void Node::forgetBounds() {
    // Whoever has its bounds has those of its children, so the walk can end at the first node without.
    for (auto *node = this; node && node->_extent; node = node->_parent)
        node->_extent.reset();
}

// Clips and repainting.

void Node::setClipRect(const QRectF &rect) {
    // Must be a named object: its destructor repaints the new area after the assignments below.
    const Change change(*this);
    _clip = rect;
    _mask.clear();
}

void Node::setMask(const QPainterPath &mask) {
    const Change change(*this);
    _clip = mask.boundingRect();
    _mask = mask;
}

QRectF Node::shownArea(const QRectF &local) const {
    if (!_onStage || !isDrawn() || local.isEmpty())
        return {};
    // Each level cuts to its clip and then maps to its parent. For a rotated node this yields the
    // enclosing rectangle, so the result can be larger than what is seen.
    const auto area = transform().mapRect(_clip ? local & *_clip : local);
    return _parent ? _parent->shownArea(area) : area & QRectF({}, Stage::instance().size());
}

bool Node::isCoveredAt(QPointF global) const {
    if (!_parent)
        return false;
    const QRectF spot(_parent->globalToLocal(global), QSizeF(0.1, 0.1));
    // Only later siblings lie on top: for B among A, B, C two are dropped and C is left. The
    // parent's later siblings follow in the recursion.
    const auto above = _parent->_children | std::views::drop(_parent->indexOf(this) + 1);
    return std::ranges::any_of(above, [&](const auto &sibling) { return sibling->covers(spot); })
           || _parent->isCoveredAt(global);
}

Node::Change::Change(Node &node) : _node(node) {
    _node.damage();
}

Node::Change::~Change() {
    _node.forgetBounds();
    _node.damage();
}

void Node::damage() {
    if (_onStage)
        damageArea(extent().ink);
}

void Node::damageArea(const QRectF &local) {
    if (!_onStage)
        return;
    const auto *keeper = aspectKeeper(); // all of it shifts when its bounds change
    if (const auto area = keeper ? keeper->shownArea(keeper->extent().ink) : shownArea(local); !area.isEmpty())
        Stage::instance().repaint(withFringe(area).toAlignedRect());
}

// Touches.

void Node::simulatePress() {
    dispatch(PointerEvent(PointerEvent::Press, Stage::instance().pointerPosition()));
}

void Node::simulateClick() {
    dispatch(PointerEvent(PointerEvent::Click, Stage::instance().pointerPosition()));
}

Node *Node::hitTest(QPointF inParent, bool anyShape) {
    const bool wantsOwn = anyShape || _takesInput;
    // Alpha is not asked, so a node at alpha 0 is not painted but can still be touched. A scale of
    // zero has no inverse to map the point with.
    if (!isVisible() || scaleX() == 0 || scaleY() == 0)
        return nullptr;
    const auto point = transform().inverted().map(inParent);
    if (_clip && !(_mask.isEmpty() ? _clip->contains(point) : _mask.contains(point)))
        return nullptr;

    const bool standsForChildren = anyShape || !_childrenTakeInput;
    // With both switches off the whole subtree is passed over. With only `_childrenTakeInput` off,
    // any shape inside counts as a touch on this node, even one that takes no input itself.
    if (wantsOwn || !standsForChildren) {
        if (auto *hit = hitChildren(point, standsForChildren))
            return hit;
    }
    if (const auto content = contentBounds(); wantsOwn && content && content->contains(point)) {
        if (auto *target = contentTarget(); anyShape || (target && target->_takesInput))
            return anyShape ? this : target;
    }
    // The margins are in local units, so they scale with the node, and the clip above still limits
    // them.
    const bool isNear = _hitMargins && (localBounds() + *_hitMargins).contains(point);
    return wantsOwn && (isNear || _graphics.contains(point)) ? this : nullptr;
}

Node *Node::hitChildren(QPointF point, bool standsForChildren) {
    for (const auto &child : _children | std::views::reverse) {
        if (auto *hit = child->hitTest(point, standsForChildren))
            return standsForChildren ? this : hit;
    }
    return nullptr;
}

// Painting.

bool Node::covers(const QRectF &inParent) const {
    // A wrong yes would leave a hole in the picture, a wrong no only costs time, so anything
    // turned, masked or translucent is refused.
    if (!isVisible() || alpha() < 1 || rotation() != 0 || !_mask.isEmpty())
        return false;
    const auto area = transform().inverted().mapRect(inParent);
    if (!extent().ink.contains(area))
        return false;
    // Opaque content must have bounds, as they are read unchecked. One child has to cover the area
    // alone; two halves side by side do not count.
    return _graphics.covers(area) || (isContentOpaque() && contentBounds()->contains(area))
           || std::ranges::any_of(_children, [&](const auto &child) { return child->covers(area); });
}

void Node::paint(QPainter &painter, const QTransform &parentToScreen, qreal parentAlpha, const QRectF &exposed) {
    if (!isDrawn() || extent().ink.isEmpty())
        return;
    const auto toScreen = transform() * parentToScreen;
    if (!toScreen.isInvertible() || !withFringe(toScreen.mapRect(extent().ink)).intersects(exposed))
        return;
    const qreal opacity = parentAlpha * alpha();
    if (!_clip)
        return paintInside(painter, toScreen, opacity, exposed);

    const auto clip = toScreen.mapRect(*_clip);
    if (!_mask.isEmpty())
        return paintMasked(painter, toScreen, opacity, (clip & exposed).toAlignedRect());
    // Edges are rounded to whole pixels, and one is taken off because a `QRect` includes its
    // bottom right corner: a clip from 10.4 to 20.6 covers pixels 10 to 20.
    const QRect area = QRect(clip.topLeft().toPoint(), clip.bottomRight().toPoint() - QPoint(1, 1)) & exposed.toRect();
    painter.save();
    // The transform is set before the clip, which is read in the painter's current coordinates:
    // local ones when rotated, screen pixels otherwise.
    painter.setWorldTransform(toScreen.isRotating() ? toScreen : QTransform());
    painter.setClipRect(toScreen.isRotating() ? *_clip : QRectF(area), Qt::IntersectClip);
    paintInside(painter, toScreen, opacity, area);
    painter.restore();
}

// A painter's clip has jagged edges, so a masked node is painted aside and cut there.
void Node::paintMasked(QPainter &painter, const QTransform &toScreen, qreal alpha, const QRect &area) {
    if (area.isEmpty())
        return;
    const qreal density = painter.device()->devicePixelRatioF();
    QImage layer(area.size() * density, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(density);
    layer.fill(Qt::transparent);
    {
        QPainter aside(&layer);
        aside.setRenderHints(painter.renderHints());
        const auto toLayer = toScreen * QTransform::fromTranslate(-area.x(), -area.y());
        // Painted at full opacity; the alpha is applied once to the finished layer, so overlapping
        // children do not show through each other.
        paintInside(aside, toLayer, 1, QRectF({}, area.size()));
    }
    layer.setDevicePixelRatio(1);
    // Keeps scale and rotation but drops the shift, which is passed separately in layer pixels: an
    // origin at 130 in an area starting at 100 lies at 60 for a density of 2.
    const auto toPixels = QTransform(toScreen.m11(), toScreen.m12(), toScreen.m21(), toScreen.m22(), 0, 0)
                          * QTransform::fromScale(density, density);
    Coverage::cutTo(layer, toPixels.map(_mask), ((toScreen.map(QPointF()) - area.topLeft()) * density).toPoint());
    painter.setWorldTransform({});
    painter.setOpacity(alpha);
    RasterCache::blit(painter, area.topLeft(), layer);
}

void Node::paintInside(QPainter &painter, const QTransform &toScreen, qreal alpha, const QRectF &exposed) {
    // Nothing beneath a child that covers the whole exposed area needs painting.
    auto first = _children.end();
    if (alpha == 1 && !toScreen.isRotating()) {
        // Shrinking by a quarter pixel lets a child that ends a rounding error short of the edge
        // still count as covering.
        const auto area = toScreen.inverted().mapRect(exposed.adjusted(0.25, 0.25, -0.25, -0.25));
        const auto cover = std::find_if(_children.rbegin(), _children.rend(), [&](auto &c) { return c->covers(area); });
        // `base()` points one past the child found. If B among A, B, C covers the area, painting
        // starts at B and skips A and this node's own drawing.
        if (cover != _children.rend())
            first = std::prev(cover.base());
    }
    if (first == _children.end()) {
        first = _children.begin();
        painter.setWorldTransform(toScreen);
        painter.setOpacity(alpha);
        _graphics.paint(painter, exposed);
        paintContent(painter);
    }
    for (const auto &child : std::ranges::subrange(first, _children.end()))
        child->paint(painter, toScreen, alpha, exposed);
}
