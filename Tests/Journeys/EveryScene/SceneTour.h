#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace zq::test {

/// Gets a window, sheet, popover or menu that is showing, and the way that led to it. It leaves the window open.
using Visitor = std::function<void(QWidget& window, const std::string& path)>;

/// Opens a scene and, from the keyboard, all that can be reached from it: sections, the inspectors of the other
/// objects, sub-pages, popovers, menus and alerts. The route is the same each time, whatever the language.
void tourScene(std::string_view scene, const Visitor& visit);

/// The showing widgets of a window, without those of the windows that it owns.
QWidgetList showingIn(QWidget& window);
/// Those of them that Tab should stop at.
QWidgetList tabStopsIn(QWidget& window);

/// Makes `window` the one that gets the keys.
void bringToFront(QWidget& window);

} // namespace zq::test
