#pragma once

#include "ZQApplication/Platform/Assert.h"

#include <string>
#include <vector>

namespace zq::test {

/// Collects the assertions that would otherwise fail the test.
struct AssertionRecorder {
    std::vector<std::string> messages;
    Subscription replacement = Assert::replaceHandler(
        [this](std::string_view message, const std::source_location&) { messages.emplace_back(message); });
};

} // namespace zq::test
