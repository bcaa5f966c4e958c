#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;
class QString;

namespace zq {

/// Adds an entry whose `action` runs once the menu is done with the event, so that it may destroy the menu's owner.
/// It should hold what it needs by value.
QAction* addMenuEntry(QMenu& menu, const QString& title, std::function<void()> action);

/// Has assistive technology speak `label` in place of a menu entry's text. Call it before the menu opens.
void accessibilityLabel(QAction& entry, const std::string& label);

} // namespace zq
