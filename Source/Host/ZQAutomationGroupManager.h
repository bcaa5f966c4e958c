#pragma once

#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// While the host has automation groups, every inspector hierarchy starts with a group level.
class ZQAutomationGroupManager {
public:
    virtual ~ZQAutomationGroupManager() = default;

    virtual Int groupCount() const = 0;
};

} // namespace zq
