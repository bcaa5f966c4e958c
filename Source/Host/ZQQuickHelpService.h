#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <optional>
#include <string>

namespace zq {

/// The host's manual.
struct HelpBook {
    std::string id{};
    std::function<void(const std::string& anchor)> openAnchor;
};

struct ZQQuickHelpService {
    /// Until the host sets a book, help buttons are left out or do nothing.
    static Subscription setHelpBook(HelpBook book);
    static std::optional<std::string> helpBookID();

    /// Opens the book at `anchor` on the main queue's next turn.
    static void openHelpAnchor(std::string anchor);
};

} // namespace zq
