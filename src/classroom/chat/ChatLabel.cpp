#include "classroom/chat/ChatLabel.h"

#include "core/base/StyleConfig.h"

#include <algorithm>

ChatLabel::ChatLabel(qreal width, const TextOptions &options)
    : BaseText({}, width, StyleConfig::F3, StyleConfig::C2, Align::Left, options) {}

void ChatLabel::say(const QString &name, const QString &text) {
    show(name + (text.isEmpty() ? ":" : ": " + text), name);
}

void ChatLabel::sayOnOneLine(const QString &name, const QString &text, int dropped) {
    show(firstLineOf(name + ": " + text, format(), boxSize().width(), dropped), name);
}

void ChatLabel::show(const QString &line, const QString &name) {
    setText(line);
    setColor(StyleConfig::C3, 0, int(std::min(name.size() + 1, line.size())));
}
