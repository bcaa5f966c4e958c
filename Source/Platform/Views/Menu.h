#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace zq {

/// A menu to fill and pop up once. It deletes itself after it has closed, or with `owner`.
QMenu& transientMenu(QWidget& owner);

/// `action` runs once the menu is done with the event, so it may destroy the menu's owner. It does not run if the owner
/// is gone by then.
QAction* addMenuItem(QMenu& menu, const std::string& title, const std::string& identifier,
                     std::function<void()> action);

} // namespace zq
