/*
 * Joins name and text into one string and greys its front, with the grey length counted from the
 * name.
 */
#include "classroom/chat/ChatLabel.h"

#include "core/base/StyleConfig.h"

#include <algorithm>

ChatLabel::ChatLabel(qreal width, const TextOptions &options)
    : BaseText({}, width, StyleConfig::F3, StyleConfig::C2, Align::Left, options) {}

// Before a text only the name is grey; alone, the name and its colon are.
void ChatLabel::say(const QString &name, const QString &text) {
    if (text.isEmpty())
        return show(name + ":", int(name.size()) + 1);
    show(name + ": " + text, int(name.size()));
}

void ChatLabel::sayOnOneLine(const QString &name, const QString &text, int dropped) {
    // The cut is made on the joined line, so a long name can use up the width too.
    show(firstLineOf(name + ": " + text, format(), boxSize().width(), dropped), int(name.size()) + 1);
}

void ChatLabel::show(const QString &line, int greyLength) {
    setText(line);
    // A cut line may be shorter than its grey part: a name of 12 asks for 13 characters, but a
    // line of 10 allows 10.
    setColor(StyleConfig::C3, 0, int(std::min<qsizetype>(greyLength, line.size())));
}
