// The utilities that every screen and widget uses.
#pragma once

#include "core/base/CommDisplay.h"
#include "core/base/CommPicture.h"
#include "core/base/CommText.h"
