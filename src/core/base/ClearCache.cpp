/*
 * Holds plain function pointers in one list and runs them in the order of enrolment.
 */
#include "core/base/ClearCache.h"

#include <vector>

namespace {

std::vector<void (*)()> models;

} // namespace

void ClearCache::add(void (*cearCache)()) {
    models.push_back(cearCache);
}

void ClearCache::clear() {
    for (const auto cearCache : models)
        cearCache();
}
