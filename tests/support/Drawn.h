// Where things are drawn on the screen on top, in design units, after every scale on the way.
#pragma once

#include "core/base/qorin.h"
#include "platform/display/Node.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

#include <optional>

[[nodiscard]] inline QRectF drawnBox(const Node &node) {
    const auto box = node.localBounds();
    const auto toDesign = [&](QPointF local) { return qorin::ViewSp->globalToLocal(node.localToGlobal(local)); };
    return {toDesign(box.topLeft()), toDesign(box.bottomRight())};
}

[[nodiscard]] inline std::vector<Ref<Node>> onTopScreen() {
    const auto &screens = qorin::ViewSp->children();
    return screens.empty() ? std::vector<Ref<Node>>{} : screens.back()->subtree();
}

// Of the label that holds exactly this text.
[[nodiscard]] inline std::optional<QRectF> drawnText(const QString &text) {
    for (const auto &node : onTopScreen())
        if (const auto *field = dynamic_cast<const TextField *>(node.get()); field && field->text() == text)
            return drawnBox(*node);
    return std::nullopt;
}

// Of the first picture drawn in this area.
[[nodiscard]] inline std::optional<QRectF> drawnPictureIn(const QRectF &area) {
    for (const auto &node : onTopScreen())
        if (dynamic_cast<const Picture *>(node.get()) && area.contains(drawnBox(*node)))
            return drawnBox(*node);
    return std::nullopt;
}
