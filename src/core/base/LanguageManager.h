// The texts of the user interface, by key. They are always the Chinese ones, whatever the device's language.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace LanguageManager {

inline constexpr auto COMPLATE = "complate";
extern EventDispatcher Dis;

// Loads the shipped table and dispatches COMPLATE before it returns.
void Init();
// Adds the texts of a table: <root><data name="key">text</data>...</root>. False when it is not XML.
bool addTexts(const QByteArray &xml);

// A null text, and a warning in the log, for a key that the table lacks.
[[nodiscard]] QString getString(const QString &key);
// The text with its first "{0}" replaced by the value, a text or a number.
[[nodiscard]] QString getString(const QString &key, const Value &value);

} // namespace LanguageManager
