// Forgets everything held in memory for the current account, at logout and at exit.
#pragma once

namespace ClearCache {

// Enrols a model's `cearCache`. The app's wiring does this once, so this file includes no model.
void add(void (*cearCache)());
void clear();

} // namespace ClearCache
