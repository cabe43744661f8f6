/*
 * Finds things on the top screen by walking its view tree, and makes the list gestures with drags
 * between fixed points. A missing list ends the run, while a missing label gives an empty result.
 */
#include "support/Lists.h"

#include "platform/display/TextField.h"

RecycledList &listOnShow() {
    for (const auto &node : ViewManager::top()->subtree()) {
        if (auto *list = dynamic_cast<RecycledList *>(node.get()))
            return *list;
    }
    qFatal("The screen on show has no list.");
}

std::optional<TextFormat> formatOfText(const QString &text) {
    for (const auto &node : ViewManager::top()->subtree()) {
        if (const auto *label = dynamic_cast<TextField *>(node.get()); label && label->text() == text)
            return label->format();
    }
    return std::nullopt;
}

std::optional<QRgb> colorOfText(const QString &text) {
    const auto format = formatOfText(text);
    return format ? std::optional(format->color) : std::nullopt;
}

void pullToRefresh(AppDriver &app) {
    app.drag({540, 700}, {540, 1250});
}

void dragPastEnd(AppDriver &app) {
    // No row lies as far down as this, so the list lands at its end; the drag of 200 units upwards
    // then pulls beyond it.
    listOnShow().scrollTo(std::numeric_limits<qreal>::max());
    app.drag({540, 1300}, {540, 1100});
}

std::vector<int> startIndices(const standin::Service &service, const standin::Match &match) {
    std::vector<int> indices;
    for (const auto &request : service.requests(match))
        indices.push_back(request.body()["startIndex"].toInt());
    return indices;
}
