// The one transparent mask that blocks all input while a request or a transition runs. Locks are not counted: one
// `UnLock` ends them all.
#pragma once

namespace LockScreenManager {

enum class Caption { Loading, UpdateCheck, PictureUpload };

// With `needSign` the mask shows a spinner and the caption.
void Lock(bool needSign = true, Caption caption = Caption::Loading);
void UnLock();
[[nodiscard]] bool isLocked();

} // namespace LockScreenManager
