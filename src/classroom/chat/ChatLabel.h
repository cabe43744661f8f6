// A sender's name with what follows it. Both are plain text, whatever they hold.
#pragma once

#include "widgets/BaseText.h"

class ChatLabel final : public BaseText {
public:
    ChatLabel(qreal width, const TextOptions &options);

    // "name: text", or "name:" alone before a face or a picture.
    void say(const QString &name, const QString &text = {});
    // "name: text" on one line: where it needs more, its first line with "..." in place of its last `dropped`
    // characters.
    void sayOnOneLine(const QString &name, const QString &text, int dropped);

private:
    // The first `greyLength` characters are in the secondary colour.
    void show(const QString &line, int greyLength);
};
