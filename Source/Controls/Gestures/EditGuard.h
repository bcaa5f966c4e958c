#pragma once

// The guard lives with the views now, so that menus can take part in a gesture too. Hosts that include it from here
// keep working.
#include "ZQApplication/Platform/Views/EditGuard.h"
