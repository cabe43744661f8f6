/*
 * Checks names and e-mail addresses in single passes over UTF-16 units, without regular
 * expressions. The helpers classify one character each, and the two public functions combine them.
 */
#include "personal/InputRules.h"

#include <algorithm>

namespace {

constexpr int kLongestChineseName = 7;
constexpr int kShortestDomain = 3;

bool isLatin(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Tests one UTF-16 unit, so a character stored as a surrogate pair is not accepted.
bool isChinese(QChar c) {
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5;
}

bool isWordCharacter(QChar c) {
    return isLatin(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The length is tested first, because `front()` and `back()` need a text that is not empty. "b.c"
// passes, "b..c" fails on two neighbouring separators. Line breaks need their own test, or a
// single one would pass as a separator.
bool isDomain(const QString &text) {
    const auto bothOther = [](QChar a, QChar b) { return !isWordCharacter(a) && !isWordCharacter(b); };
    return text.size() >= kShortestDomain && isWordCharacter(text.front()) && isWordCharacter(text.back())
           && std::ranges::none_of(text, isLineBreak) && std::ranges::adjacent_find(text, bothOther) == text.end();
}

} // namespace

QString InputRules::nameFault(const QString &name, const QString &presentName) {
    if (name.isEmpty())
        return "SetRealNameViewInputTxt";
    // The first character decides the script for the whole name, so a mixed name is a format fault
    // whichever script it starts with. The emptiness test above has to stay first for `front()`.
    const bool latin = isLatin(name.front());
    if (!std::ranges::all_of(name, latin ? isLatin : isChinese))
        return "SetRealNameViewInputWrongFormatTxt";
    if (name.size() > (latin ? kLongestLatinName : kLongestChineseName))
        return latin ? "SetRealNameViewInputLengthWrong1Txt" : "SetRealNameViewInputLengthWrong2Txt";
    return name == presentName ? "SetRealNameViewInputSameToOldTxt" : "";
}

bool InputRules::isEmail(const QString &text) {
    const auto at = text.indexOf(u'@');
    // `at > 0` rejects both a missing "@" (-1) and one in front (0). With "@" at the end,
    // `sliced()` gives an empty text, which `isDomain()` refuses by its length.
    return at > 0 && std::ranges::all_of(text.first(at), isWordCharacter) && isDomain(text.sliced(at + 1));
}
