#pragma once

class QAbstractScrollArea;
class QStyle;
class QWidget;

namespace zq {

/// A style that draws Qt's own menus, buttons, combo boxes and scroll bars like the library's
/// controls: flat, in the named colours. A host that has no style of its own can give it to the application.
[[nodiscard]] QStyle* makeControlStyle();

/// Draws one such widget in that style, whichever the application has. Submenus need their own call.
void applyControlStyle(QWidget& widget);

/// Keeps a margin of `width` at the right of the content and puts the scroll bar there, so that the content is as wide
/// whether it scrolls or not.
void placeScrollBarInMargin(QAbstractScrollArea& area, int width);

} // namespace zq
