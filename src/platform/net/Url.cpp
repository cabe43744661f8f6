/*
 * Wraps Qt's percent-encoding and adds the strict decoding that Qt lacks: both decoders share one
 * routine, which differs only in the characters whose escapes it keeps.
 */
#include "platform/net/Url.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QUrl>

#include <cctype>

namespace {

constexpr qsizetype kEscapeLength = 3;

std::optional<QString> decode(const QString &text, QByteArrayView kept) {
    const auto source = text.toUtf8();
    // The bound makes a cut-off escape such as "%4" fail; the cast is needed because isxdigit is
    // undefined for negative chars.
    const auto isHexAt = [&](qsizetype at) { return at < source.size() && std::isxdigit(uchar(source[at])); };
    QByteArray bytes;
    for (qsizetype at = 0; at < source.size();) {
        if (source[at] != '%') {
            bytes += source[at++];
            continue;
        }
        if (!isHexAt(at + 1) || !isHexAt(at + 2))
            return {};
        const auto escape = source.sliced(at, kEscapeLength);
        const auto byte = QByteArray::fromPercentEncoding(escape);
        // With "/" kept, "%2Fa%20b" becomes "%2Fa b".
        bytes += kept.contains(byte) ? escape : byte;
        at += kEscapeLength;
    }
    // Stateless, so that a sequence cut short at the end counts as an error instead of waiting for
    // more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? std::nullopt : std::optional(decoded);
}

} // namespace

QString Url::encodeComponent(const QString &text) {
    return QUrl::toPercentEncoding(text, "!*'()");
}

QString Url::encodeQuery(const QString &text) {
    // "%" is escaped too, so text that is already encoded gets encoded twice: "%20" becomes
    // "%2520".
    return QUrl::toPercentEncoding(text, "!*'();/?:@&=+$,");
}

std::optional<QString> Url::decodeComponent(const QString &text) {
    return decode(text, {});
}

std::optional<QString> Url::decodeUri(const QString &text) {
    return decode(text, ";/?:@&=+$,#");
}

QString Url::host(const QString &url) {
    return QUrl(url).host();
}

QString Url::randomFraction() {
    return QString::number(QRandomGenerator::global()->generateDouble(), 'f', QLocale::FloatingPointShortest);
}
