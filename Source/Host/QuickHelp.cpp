/*
 * Forwards quick-help calls to a host that is held weakly, so whoever installs it must keep it
 * alive.
 */
#include "ZQApplication/Host/QuickHelp.h"

namespace zq {

namespace {
std::weak_ptr<QuickHelpHost> installedHost;
} // namespace

void setQuickHelpHost(std::weak_ptr<QuickHelpHost> host) {
    installedHost = std::move(host);
}

QuickHelpRect QuickHelpRectForView(const QWidget* view) {
    // Locking keeps the host alive through the call; an expired one gives a zero rectangle.
    const auto host = installedHost.lock();
    return host ? host->rectForView(view) : QuickHelpRect();
}

void QuickHelpWithQuickHelpID(const std::string& quickHelpID, const QWidget* view, QuickHelpRect rect) {
    if (const auto host = installedHost.lock())
        host->showQuickHelp(quickHelpID, view, rect);
}

} // namespace zq
