#pragma once

#include "ZQApplication/Platform/Color.h"

#include <QBoxLayout>
#include <QWidget>

#include <vector>

class QScrollArea;

// Layouts that read like what they draw:
//
//     setLayout(vStackLayout({title, hStack({spacer(), cancel, apply})}, {.padding = 12}));

namespace zq {

/// A widget, or room between widgets. A null widget is left out, so optional content needs no branch.
struct StackItem {
    StackItem(QWidget* child, int stretchFactor = 0, Qt::Alignment childAlignment = {})
        : widget(child), stretch(stretchFactor), alignment(childAlignment) {}

    QWidget* widget;
    int stretch;
    Qt::Alignment alignment;
    int gap = 0;
};

/// Takes the room that is left.
StackItem spacer();
StackItem gap(int length);

struct Padding : QMargins {
    Padding(int all = 0) : QMargins(all, all, all, all) {}
    Padding(int horizontal, int vertical) : QMargins(horizontal, vertical, horizontal, vertical) {}
    Padding(int left, int top, int right, int bottom) : QMargins(left, top, right, bottom) {}
};

struct StackOptions {
    int spacing = 8;
    Padding padding{};
};

QBoxLayout* hStackLayout(const std::vector<StackItem>& items, const StackOptions& options = {});
QBoxLayout* vStackLayout(const std::vector<StackItem>& items, const StackOptions& options = {});
QWidget* hStack(const std::vector<StackItem>& items, const StackOptions& options = {});
QWidget* vStack(const std::vector<StackItem>& items, const StackOptions& options = {});

/// A hairline.
QWidget* divider(Qt::Orientation orientation = Qt::Horizontal);

/// `content` on a rounded plate.
QWidget* platter(QWidget* content, const Color& color, int radius = 8, Padding padding = {});

/// Scrolls `content` vertically and keeps it as wide as the view. It has no frame or background of its own.
QScrollArea* scrollView(QWidget* content);

} // namespace zq
