/*
 * Turns lists of items into box layouts, and builds the small widgets that go with them: plates,
 * hairlines and scrolling areas. Rows and columns share one builder and differ only in direction;
 * the widget variants put its layout on a plain new widget. Results come back without a parent, so
 * the caller must place them in a layout or under a widget that will own them.
 */
#include "ZQApplication/Platform/Views/Stack.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace zq {

namespace {

class Plate final : public QWidget {
public:
    Plate(Color color, int radius) : color_(std::move(color)), radius_(radius) {}

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        fillRoundedRect(painter, rect(), radius_, color_);
    }

    Color color_;
    int radius_;
};

QBoxLayout* stackLayout(QBoxLayout::Direction direction, const std::vector<StackItem>& items,
                        const StackOptions& options) {
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(options.spacing);
    layout->setContentsMargins(options.padding);
    for (const StackItem& item : items) {
        // The order decides what an item is: a widget first, then a gap, then a stretch. A null
        // widget with no gap and no stretch adds nothing.
        if (item.widget)
            layout->addWidget(item.widget, item.stretch, item.alignment);
        else if (item.gap > 0)
            layout->addSpacing(item.gap);
        else if (item.stretch > 0)
            layout->addStretch(item.stretch);
    }
    return layout;
}

QWidget* laidOut(QWidget* widget, QLayout* layout) {
    widget->setLayout(layout);
    return widget;
}

} // namespace

StackItem spacer() {
    // The null widget with a stretch of 1 reaches the last branch of the builder; two spacers in
    // one stack share the free room equally.
    return {nullptr, 1};
}

StackItem gap(int length) {
    StackItem item(nullptr);
    item.gap = length;
    return item;
}

QBoxLayout* hStackLayout(const std::vector<StackItem>& items, const StackOptions& options) {
    return stackLayout(QBoxLayout::LeftToRight, items, options);
}

QBoxLayout* vStackLayout(const std::vector<StackItem>& items, const StackOptions& options) {
    return stackLayout(QBoxLayout::TopToBottom, items, options);
}

QWidget* hStack(const std::vector<StackItem>& items, const StackOptions& options) {
    return laidOut(new QWidget, hStackLayout(items, options));
}

QWidget* vStack(const std::vector<StackItem>& items, const StackOptions& options) {
    return laidOut(new QWidget, vStackLayout(items, options));
}

QWidget* divider(Qt::Orientation orientation) {
    auto* line = new Plate(Color::separator(), 0);
    accessibilityHidden(*line);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QWidget* platter(QWidget* content, const Color& color, int radius, Padding padding) {
    return laidOut(new Plate(color, radius), vStackLayout({content}, {.padding = padding}));
}

QScrollArea* scrollView(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyControlStyle(*area->verticalScrollBar());
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    // setWidget turns on the content's background fill, so this must come after it; done earlier,
    // it would be undone and the content would cover what lies behind.
    content->setAutoFillBackground(false);
    return area;
}

} // namespace zq
