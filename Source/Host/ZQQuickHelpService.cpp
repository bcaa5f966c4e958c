/*
 * Keeps the host's current help book in one shared pointer, which requests to open an anchor look
 * up when they run.
 */
#include "ZQApplication/Host/ZQQuickHelpService.h"

#include "ZQApplication/Platform/MainQueue.h"

namespace zq {

namespace {
std::shared_ptr<const HelpBook> currentBook;
}

Subscription ZQQuickHelpService::setHelpBook(HelpBook book) {
    currentBook = std::make_shared<const HelpBook>(std::move(book));
    // Compares identity before clearing: if book A is replaced by B, ending A's subscription
    // leaves B in place.
    return Subscription([own = currentBook] {
        if (currentBook == own)
            currentBook.reset();
    });
}

std::optional<std::string> ZQQuickHelpService::helpBookID() {
    return currentBook ? std::optional(currentBook->id) : std::nullopt;
}

void ZQQuickHelpService::openHelpAnchor(std::string anchor) {
    auto posted = mainQueue().post([anchor = std::move(anchor)] {
        // The local copy keeps the book alive during the call, even if `openAnchor` ends its
        // subscription.
        if (const auto book = currentBook)
            book->openAnchor(anchor);
    });
    posted.detach();
}

} // namespace zq
