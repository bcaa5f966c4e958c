#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <source_location>
#include <string_view>

namespace zq {

/// Reports broken contracts. A report returns, and the caller carries on as best it can.
struct Assert {
    using Handler = std::function<void(std::string_view message, const std::source_location&)>;

    /// Answers `condition`.
    static bool isTrue(bool condition, std::string_view message,
                       const std::source_location& location = std::source_location::current());
    static void unreachable(std::string_view message,
                            const std::source_location& location = std::source_location::current());

    /// Reports go to Qt's warning channel unless a handler takes them.
    static Subscription replaceHandler(Handler handler);
};

/// Stops the process, for a broken contract that leaves nothing to carry on with.
[[noreturn]] void fatalError(std::string_view message,
                             const std::source_location& location = std::source_location::current());

} // namespace zq
