// The version check of the start-up road. The service supports one version of the app; any other must be updated.
#pragma once

#include "platform/events/Owner.h"

namespace VersionGate {

enum class Update { AfterOk, AtOnce };

// Calls back when this is the version that the service expects. Otherwise the road ends in the forced update.
void check(Update update, const Callback<> &onPassed);

} // namespace VersionGate
