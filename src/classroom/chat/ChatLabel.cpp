#include "classroom/chat/ChatLabel.h"

#include "core/base/StyleConfig.h"

ChatLabel::ChatLabel(qreal width, const TextOptions &options)
    : BaseText({}, width, StyleConfig::F3, StyleConfig::C2, Align::Left, options) {}

void ChatLabel::say(const QString &name, const QString &text) {
    setText(name + (text.isEmpty() ? ":" : ": " + text));
    setColor(StyleConfig::C3, 0, int(name.size()) + 1);
}
