/*
 * Stacks widgets into groups, plates, sections and whole forms. All of them use Column, a vertical
 * layout that wraps each widget in a CollapsingItem, so a container whose content has no height
 * takes up neither room nor spacing. A RowGroup paints separators between the rows that have a
 * height, and a RowPlate fills a rounded background before that. The functions at the end put
 * headers, plates and footers together into sections and pages.
 */
#include "ZQApplication/PropertyViews/Form.h"

#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Label.h"

#include <QPaintEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int plateRadius = 8;
constexpr int headerSpacing = 5;

/// Counts a container with nothing to show as hidden, so that it gets no spacing either.
class CollapsingItem final : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    // Only a widget with a layout can count as empty by its height; a plain one counts only when
    // it is hidden.
    bool isEmpty() const override {
        return QWidgetItem::isEmpty() || (widget()->layout() && widget()->sizeHint().height() <= 0);
    }

    // Qt would hold a group to the height that its wrapping texts have on one line.
    QSize maximumSize() const override {
        const QSize size = QWidgetItem::maximumSize();
        return hasHeightForWidth() ? QSize(size.width(), widget()->maximumHeight()) : size;
    }

    void setGeometry(const QRect& rect) override {
        // QWidgetItem::setGeometry() does nothing for an empty item, so a collapsed container
        // would keep its old height. It is set to 0 here, which RowGroup::paintEvent() also tests
        // for.
        if (!widget()->isHidden() && isEmpty())
            widget()->setGeometry(rect.x(), rect.y(), rect.width(), 0);
        else
            QWidgetItem::setGeometry(rect);
    }
};

class Column final : public QVBoxLayout {
public:
    Column(QWidget& owner, const std::vector<QWidget*>& widgets, const StackOptions& options) : QVBoxLayout(&owner) {
        setSpacing(options.spacing);
        setContentsMargins(options.padding);
        for (QWidget* widget : widgets)
            append(widget);
    }

    void append(QWidget* widget) {
        // Null is allowed, so that a section can pass on a header or footer it doesn't have.
        if (!widget)
            return;
        addChildWidget(widget);
        // addWidget() would wrap the widget in Qt's own item, so the two steps are done by hand:
        // the widget gets its parent, then its collapsing item.
        addItem(new CollapsingItem(widget));
    }

    // Left to itself, Qt passes a change up by one level for each turn of the queue, and paints the states in between.
    void invalidate() override {
        QVBoxLayout::invalidate();
        if (QWidget* owner = parentWidget(); owner && owner->isVisible())
            owner->updateGeometry();
    }
};

QWidget* alignedWithRows(QWidget* widget) {
    if (widget)
        widget->setContentsMargins(RowPlate::inset, 0, RowPlate::inset, 0);
    return widget;
}

} // namespace

RowGroup::RowGroup(const std::vector<QWidget*>& rows) {
    // With Maximum the size hint is the upper limit, so spare height in a form doesn't stretch the
    // rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    new Column(*this, rows, {.spacing = 0});
}

void RowGroup::setRows(const std::vector<QWidget*>& rows) {
    // Item 0 is asked for each time, so the loop ends only because discard() takes the widget out
    // of the layout at once.
    while (const QLayoutItem* item = layout()->itemAt(0))
        discard(item->widget());
    for (QWidget* row : rows)
        static_cast<Column*>(layout())->append(row);
    if (isVisible())
        restoreFocusOrder(*this);
}

void RowGroup::addRow(QWidget* row) {
    static_cast<Column*>(layout())->append(row);
}

void RowGroup::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor tint = qColor(environment(*this, listRowSeparatorTint));
    bool isFirst = true;
    for (int index = 0; index < layout()->count(); ++index) {
        const QWidget& row = *layout()->itemAt(index)->widget();
        // Hidden and collapsed rows are skipped before `isFirst` is used up. With A hidden and B
        // and C shown, B counts as the first and only C gets a line.
        if (row.isHidden() || row.height() == 0 || std::exchange(isFirst, false))
            continue;
        // The line keeps to the layout's contents, so on a RowPlate it starts and ends at the
        // inset.
        const QRect room = layout()->contentsRect();
        if (const QRect line(room.x(), row.y(), room.width(), 1); event->rect().intersects(line))
            painter.fillRect(line, tint);
    }
}

RowPlate::RowPlate(const std::vector<QWidget*>& rows) : RowGroup(rows) {
    layout()->setContentsMargins(inset, 0, inset, 0);
}

void RowPlate::paintEvent(QPaintEvent* event) {
    {
        // This painter has to end before RowGroup::paintEvent() opens its own, since Qt allows one
        // active painter on a widget at a time; the inner block sees to that.
        QPainter painter(this);
        const Color color = environment(*this, listRowBackground);
        // A row's repaint never reaches the corners.
        if (rect().adjusted(plateRadius, 0, -plateRadius, 0).contains(event->rect()))
            painter.fillRect(event->rect(), qColor(color));
        else
            fillRoundedRect(painter, rect(), plateRadius, color);
    }
    RowGroup::paintEvent(event);
}

FormSection::FormSection(const std::vector<QWidget*>& rows, const FormSectionOptions& options)
    : plate_(new RowPlate(rows)) {
    // The Column makes itself the layout of this section, which becomes the parent of the plate,
    // the header and the footer.
    new Column(*this, {alignedWithRows(options.header), plate_, alignedWithRows(options.footer)},
               {.spacing = headerSpacing});
}

FormSection* formSection(const std::vector<QWidget*>& rows, const FormSectionOptions& options) {
    return new FormSection(rows, options);
}

Label* formHeader(const std::string& text) {
    return new Label(text, {.font = Font::subheadline().weighted(QFont::DemiBold)});
}

Label* formFooter(const std::string& text) {
    return new Label(text, {.font = Font::footnote(),
                            .color = Color::secondary(),
                            .alignment = Qt::AlignLeft | Qt::AlignTop,
                            .wraps = true});
}

QWidget* sectionGroup(const std::vector<QWidget*>& sections, int spacing) {
    auto* group = new View<>;
    new Column(*group, sections, {.spacing = spacing});
    return group;
}

QWidget* form(const std::vector<QWidget*>& sections, const StackOptions& options) {
    auto* page = new View<>;
    (new Column(*page, sections, options))->addStretch(1);
    return page;
}

} // namespace zq
