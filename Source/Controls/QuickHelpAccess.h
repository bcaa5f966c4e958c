#pragma once

#include <concepts>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace zq {

/// How controls reach the host's quick help. A container provides it with `quickHelpAccess(widget)`; until one does,
/// asking has no effect.
struct QuickHelpAccess {
    std::function<void(const std::string&)> showQuickHelpID = [](const std::string&) {};
    std::function<void()> showDefaultQuickHelp = [] {};
};

struct QuickHelpAccessKey {
    static QuickHelpAccess defaultValue() { return {}; }
};

/// Shows that help while the pointer is over the widget or the keyboard focus has moved into it, and the default help
/// afterwards. The identifier is kept in the dynamic property "quickHelpID"; call again to change it.
void quickHelpID(QWidget& widget, const std::string& identifier);
/// The same for a highlighted menu entry. The entry must be a child of its menu.
void quickHelpID(QAction& entry, const std::string& identifier);

/// For use inside a list of rows.
template <std::derived_from<QWidget> Widget>
Widget* quickHelpID(Widget* widget, const std::string& identifier) {
    quickHelpID(*widget, identifier);
    return widget;
}

} // namespace zq
