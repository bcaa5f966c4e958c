#pragma once

#include <QWidget>

namespace zq::test {

// Qt hands out its widgets from a set of pointers, in an order that follows where they lie in memory, and so changes
// from run to run and from build to build. These lists follow what the program did instead, so that a seeded run that
// picks from them makes the same picks every time.

/// Every window of a widget that Qt has made a window for, in the order in which it made them: that of their first
/// showing.
QWidgetList windowsInOrder();

/// Every widget but the desktop: each window that belongs to no widget, in the order of `windowsInOrder()`, followed by
/// its descendants, each before its own children and in the order of their parent's children. Widgets whose window
/// has never been shown come last, by class and name.
QWidgetList widgetsInOrder();

} // namespace zq::test
