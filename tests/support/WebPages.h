// Reads and clicks the page of the topmost web view.
#pragma once

#include <QString>

namespace WebPages {

// The text that the page shows; empty when no web view is open.
[[nodiscard]] QString text();
// Waits until the page shows the text; false when it did not in time.
[[nodiscard]] bool waitFor(const QString &wanted);
// Clicks the link or button that reads `label`; false when there is none.
[[nodiscard]] bool click(const QString &label);

} // namespace WebPages
