// Addresses and their percent-encoding, always over UTF-8.
#pragma once

#include <QString>

#include <optional>

namespace Url {

// Escapes everything but letters, digits and - _ . ! ~ * ' ( ).
[[nodiscard]] QString encodeComponent(const QString &text);
// Escapes only what cannot stand in the query of a request line.
[[nodiscard]] QString encodeQuery(const QString &text);

// Gives nothing for a broken escape or for bytes that are not UTF-8. A "+" stays a "+".
[[nodiscard]] std::optional<QString> decodeComponent(const QString &text);
// The same, but the escapes of the characters that structure an address, ; / ? : @ & = + $ , #, stay as they are.
[[nodiscard]] std::optional<QString> decodeUri(const QString &text);

// In lower case and without the port; empty for an address that has none.
[[nodiscard]] QString host(const QString &url);

// A fresh decimal number between 0 and 1. As the query value "n" it keeps caches from answering.
[[nodiscard]] QString randomFraction();

} // namespace Url
