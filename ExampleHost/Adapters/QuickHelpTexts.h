#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <string>

namespace zq::example {

/// Makes this host the library's source of quick help, and hands `show` the text for whatever the user points at. The
/// default help, and help that the host has no text for, is empty.
Subscription observeQuickHelp(std::function<void(const std::string&)> show);

} // namespace zq::example
