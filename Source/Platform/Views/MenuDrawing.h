#pragma once

#include <QSize>

class QPainter;
class QStyleOptionMenuItem;
class QWidget;

namespace zq {

/// Around a menu's entries, and above and below the text of each.
inline constexpr int menuMargin = 4;

/// A line of a menu has a check mark or icon, its title, and its shortcut or a submenu's chevron. A section's header
/// stands back from the entries.
QSize menuItemSize(const QStyleOptionMenuItem& item, const QWidget& menu);
void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item, const QWidget& menu);

} // namespace zq
