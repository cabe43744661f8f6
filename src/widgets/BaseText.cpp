/*
 * Sets up the label's text and box, leaves the counter-scaling until the label reaches the stage,
 * and shortens texts by the lines they wrap into. Shortening measures the present layout, so the
 * width and format must be set before it.
 */
#include "widgets/BaseText.h"

#include "core/base/CommDisplay.h"

namespace {

// Trims first, then counts whole code points, so that a surrogate pair is never split. "abcdef"
// with 2 dropped gives "abcd..."; dropping more than there is leaves just the ending.
QString withEnding(const QString &kept, int dropped, const QString &ending = "...") {
    const auto characters = kept.trimmed().toStdU32String();
    return QString::fromUcs4(characters.data(), std::max<qsizetype>(0, std::ssize(characters) - dropped)) + ending;
}

} // namespace

BaseText::BaseText(const QString &text, qreal width, int size, QRgb color, Align align, const TextOptions &options)
    : TextField({size, color, align, options.bold, options.underline, options.leading}, {width, options.height}) {
    setWordWrap(options.wrap);
    setEllipsis(options.ellipsis);
    if (options.html)
        setHtml(text);
    else
        setText(text);

    if (width == kFit) {
        setAutoSize(align);
        setX(0);
    } else if (options.height == 0) {
        fitHeight();
    }
    whenOnStage([this] { scaleOnFirstShowing(); });
}

void BaseText::scaleOnFirstShowing() {
    // The flag is read only now, so an owner can still clear it after construction.
    if (!_needAutoScaleToSmallSize || aspectKeeper())
        return;
    const qreal given = width();
    Comm::scaleToSmallSize(ref());
    // A centred label 200 wide that is scaled to 160 moves right by 20.
    if (format().align == Align::Center)
        setX(x() + (given - width()) / 2);
}

void BaseText::fitHeight() {
    setHeight(textHeight() + 2);
}

void BaseText::keepLines(int count) {
    // A text that already fits is not set again and keeps its outer spaces.
    if (lineCount() > count)
        setText(firstLines(count).trimmed());
}

void BaseText::keepLines(int count, int dropped) {
    if (lineCount() > count)
        setText(withEnding(firstLines(count), dropped));
}

QString BaseText::firstLines(int count) const {
    QString kept;
    for (int line = 0; line < count; ++line)
        kept += lineText(line);
    return kept;
}

QString firstLineOf(const QString &text, const TextFormat &format, qreal width, int dropped, const QString &ending) {
    const auto lines = TextLayout({.text = text}, format, width, true).lines();
    // An empty text returns here unchanged, so front() is only reached with at least two lines.
    return lines.size() <= 1 ? text : withEnding(lines.front(), dropped, ending);
}
