/*
 * Shows a row of equally wide choices and reports which one the user asks for. Mouse, arrow keys
 * and assistive presses all lead to `choose`, which calls the owner but leaves the highlight
 * alone; that moves when the owner sets the index. The segments are child widgets that supply
 * geometry, input and accessibility, while the control itself paints the platter, the highlight
 * and the titles. Titles are measured in `refresh`, and both the size hint and painting rely on
 * those measurements.
 */
#include "ZQApplication/Controls/SegmentedControl.h"

#include "ZQApplication/Platform/Views/TextLine.h"

#include <QKeyEvent>
#include <QPainter>

namespace zq {

namespace {
constexpr int cornerRadius = 7;
constexpr int inset = 2;
constexpr int titlePadding = 12;
} // namespace

class SegmentedControl::Segment final : public QWidget, public AccessibleElement {
public:
    Segment(SegmentedControl& control, Int index, std::string name)
        : QWidget(&control), title(std::move(name)), control_(control), index_(index) {
        accessibilityLabel(*this, title);
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    void addAccessibleState(QAccessible::State& state) const override {
        state.checkable = true;
        // Asks the control each time instead of keeping a copy, so the state cannot drift from the
        // highlight.
        state.checked = control_.selectedIndex() == index_;
    }
    std::vector<AccessibleAction> accessibleActions() override {
        return {{QAccessibleActionInterface::pressAction(), [this] { control_.choose(index_); }}};
    }

    std::string title;
    TextLine line;

private:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            control_.choose(index_);
        else
            event->ignore();
    }

    SegmentedControl& control_;
    Int index_;
};

SegmentedControl::SegmentedControl(const std::vector<std::string>& titles, std::function<void(Int)> onSelect)
    : onSelect_(std::move(onSelect)) {
    for (const std::string& title : titles)
        segments_.push_back(new Segment(*this, std::ssize(segments_), title));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SegmentedControl::setSelectedIndex(Int index) {
    // Stores the index and compares the old one in a single step; setting the same index again
    // causes neither a repaint nor an accessibility notice. `onSelect_` is not called here, so an
    // owner may answer a choice with this without starting a loop.
    if (std::exchange(selectedIndex_, index) == index)
        return;
    update();
    accessibleValueDidChange(*this);
}

void SegmentedControl::setTitleFont(Font font) {
    if (std::exchange(font_, font) != font)
        SegmentedControl::refresh();
}

void SegmentedControl::setTitles(const std::vector<std::string>& titles) {
    bool hasChanged = false;
    for (Int index = 0; Segment * segment : segments_) {
        // The number of segments stays as constructed: surplus titles are ignored, and with three
        // segments a single title leaves the other two empty.
        const auto* title = elementAt(titles, index++);
        std::string newTitle = title ? *title : std::string();
        if (segment->title == newTitle)
            continue;
        segment->title = std::move(newTitle);
        accessibilityLabel(*segment, segment->title);
        hasChanged = true;
    }
    if (!hasChanged)
        return;
    setNeedsRefresh();
    accessibleValueDidChange(*this);
}

void SegmentedControl::choose(Int index) {
    // Drops the segment already selected and any index outside the row, so callers may pass a
    // neighbour without checking it. The action is copied first, because the owner may destroy the
    // control during the call.
    if (const auto onSelect = onSelect_; index != selectedIndex_ && elementAt(segments_, index))
        onSelect(index);
}

std::string SegmentedControl::accessibleValue() const {
    const auto* selected = elementAt(segments_, selectedIndex_);
    return selected ? (*selected)->title : std::string();
}

void SegmentedControl::refresh() {
    bool hasChanged = false;
    for (Segment* segment : segments_)
        hasChanged |= segment->line.set(segment->title, qFont(font_, *this), qColor(Color::primary()));
    if (hasChanged) {
        updateGeometry();
        update();
    }
}

QSize SegmentedControl::sizeHint() const {
    ensurePolished();
    QSize widest(0, 0);
    for (const Segment* segment : segments_)
        widest = widest.expandedTo(segment->line.size());
    // Every segment gets the width of the widest title. With 40 as the widest and three segments,
    // that is (40 + 24) * 3 + 4 = 196.
    const Int segmentWidth = widest.width() + 2 * titlePadding;
    const int margins = 2 * inset;
    return {saturate<int>(segmentWidth * std::ssize(segments_) + margins),
            std::max(scaled(24, *this), widest.height() + 4 * inset)};
}

QSize SegmentedControl::minimumSizeHint() const {
    return sizeHint().boundedTo({scaled(120, *this), QWIDGETSIZE_MAX});
}

void SegmentedControl::resizeEvent(QResizeEvent*) {
    const auto edge = [&](Int index) {
        // Edges are rounded from the start of the row, not added up from rounded widths, so no
        // pixels are lost at the end. At a width of 104 with three segments the edges are 2, 35,
        // 68 and 102, giving widths of 33, 33 and 34. The division is reached just from the loop,
        // so an empty row does not divide by zero.
        return inset + saturate<int>((width() - 2 * inset) * index / std::ssize(segments_));
    };
    for (Int index = 0; Segment * segment : segments_) {
        segment->setGeometry(edge(index), inset, edge(index + 1) - edge(index), height() - 2 * inset);
        ++index;
    }
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool isForward = key == Qt::Key_Right || key == Qt::Key_Down;
    if (!isForward && key != Qt::Key_Left && key != Qt::Key_Up)
        event->ignore();
    else
        choose(elementAt(segments_, selectedIndex_) ? selectedIndex_ + (isForward ? 1 : -1) : 0);
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    fillRoundedRect(painter, rect(), cornerRadius, Color::hostNamed("ButtonPlatter"));
    if (const auto* selected = elementAt(segments_, selectedIndex_))
        fillRoundedRect(painter, (*selected)->geometry(), cornerRadius - inset, Color::named("segmentSelected"));
    for (const Segment* segment : segments_)
        segment->line.draw(painter, segment->geometry().adjusted(inset, 0, -inset, 0), Qt::AlignHCenter);
    drawFocusRing(painter, *this, rect(), cornerRadius);
}

} // namespace zq
