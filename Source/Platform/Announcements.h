#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <string>

namespace zq {

/// Has a text spoken. Qt 6.4 cannot ask a screen reader to, so the text goes to the sink that the host installed.
void announce(const std::string& text);

Subscription replaceAnnouncementSink(std::function<void(const std::string&)> sink);

} // namespace zq
