/*
 * Lays out and paints a row without a Qt layout. refresh() brings visibility, enabled state, texts
 * and control up to date, and then arrange() settles the height and places the control. The
 * control's rectangle is worked out first and the label gets what is left, so placing and painting
 * both rest on controlRect(). The last height and control rectangle are remembered, so that new
 * geometry or a repaint is requested only when they change.
 */
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Text.h"

#include <QPaintEvent>
#include <QPainter>

namespace zq {

namespace {
constexpr int baseMinimumHeight = 30;
constexpr int verticalMargin = 3;
/// What is left of a label before it pushes its container wider.
constexpr int minimumLabelWidth = 40;
} // namespace

PropertyRow::PropertyRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                         const std::string& accessibilityIdentifier)
    : label_(std::move(label)), parameter_(std::move(parameter)) {
    // With a fixed vertical policy a layout goes by the height in sizeHint(), which is the one
    // arrange() last stored.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    accessibilityLabel(*this, label_);
    zqAccessibilityIdentifier(*this, accessibilityIdentifier);
    // The parameter must not be null: it is dereferenced here and by the default visibility and
    // enabled checks.
    observe(*parameter_);
}

void PropertyRow::setLabel(const std::string& label) {
    if (label == label_)
        return;
    const QString previous = qString(std::exchange(label_, label));
    // A name equal to the old label counts as derived from it. One that was set separately differs
    // and is kept, unless it happens to be the same text.
    for (QWidget* widget : {static_cast<QWidget*>(this), control_}) {
        if (widget && widget->accessibleName() == previous)
            accessibilityLabel(*widget, label);
    }
    setNeedsRefresh();
}

void PropertyRow::setSubLabel(std::optional<std::string> subLabel) {
    if (subLabel == subLabel_)
        return;
    subLabel_ = std::move(subLabel);
    setNeedsRefresh();
}

// Must not be null. The row becomes the Qt parent and so deletes the control with itself.
void PropertyRow::setControl(QWidget* control) {
    control_ = control;
    control_->setParent(this);
}

bool PropertyRow::isRowVisible() const {
    return parameter_->isVisible();
}

bool PropertyRow::isRowEnabled() const {
    return parameter_->isEnabled();
}

// Hiding comes first and showing last, so the row appears only once its texts and geometry are
// current. The enabled state is compared with the flag for an explicit disable, because
// isEnabled() is also false under a disabled parent.
void PropertyRow::refresh() {
    const QPointer self(this);
    const bool isShown = isRowVisible();
    if (!isShown)
        zq::isVisible(*this, false);
    // Losing the focus may end an edit, and the host may answer that by destroying the row.
    if (self && isRowEnabled() == testAttribute(Qt::WA_ForceDisabled))
        setEnabled(isRowEnabled());
    if (!self)
        return;

    refreshLabel();
    // refreshLabel() has changed only the strings so far. The text lines still hold the previous
    // layout, so this is the old size.
    const QSize previousLabelSize = labelSize();
    bool labelChanged = labelLine_.set(label_, qFont(environment(*this, parameterFont), *this),
                                       qColor(environment(*this, parameterLabelColor)));
    const auto subLabels = subLabel_ ? split(*subLabel_, '\n') : std::vector<std::string>();
    // The loop below cannot notice a removed line: going from two lines to the first alone leaves
    // that one unchanged, and only the count differs.
    labelChanged |= subLabels.size() != subLabelLines_.size();
    subLabelLines_.resize(subLabels.size());
    for (std::size_t index = 0; index < subLabels.size(); ++index) {
        labelChanged |=
            subLabelLines_[index].set(subLabels[index], qFont(environment(*this, parameterSubLabelFont), *this),
                                      qColor(environment(*this, parameterSubLabelColor)));
    }
    // The child is refreshed before arrange() reads its size hint.
    if (auto* view = dynamic_cast<Refreshable*>(control_))
        view->refreshIfNeeded();
    refreshControl();
    if (!self)
        return;

    if (labelChanged)
        update();
    if (labelSize() != previousLabelSize)
        updateGeometry();
    arrange();
    if (isShown)
        zq::isVisible(*this, true);
}

void PropertyRow::arrange() {
    // At normal text size, content 20 high needs 26 and gets the minimum of 30, while content 27
    // high gets 33.
    const int needed = std::max(scaled(baseMinimumHeight, *this), contentHeight() + 2 * verticalMargin);
    // This also runs on every resize, so a new layout is requested only for a new height.
    if (std::exchange(height_, needed) != needed)
        updateGeometry();

    const QRect rect = controlRect();
    if (control_)
        control_->setGeometry(rect);
    if (const QRect previous = std::exchange(paintedControlRect_, rect); previous != rect) {
        // The label's ellipsis may move too.
        const bool isTight = std::min(previous.x(), rect.x()) < labelRect().x() + labelSize().width() + spacing;
        // The old place is repainted along with the new one, so nothing of the control is left
        // behind.
        update(isTight ? this->rect() : previous | rect);
    }
}

void PropertyRow::updateControl() {
    update(paintedControlRect_);
}

QSize PropertyRow::controlSize() const {
    return control_ ? control_->sizeHint().expandedTo(control_->minimumSize()).boundedTo(control_->maximumSize())
                    : QSize(0, 0);
}

int PropertyRow::minimumControlWidth() const {
    const int ideal = controlSize().width();
    const int least = control_ ? std::max(control_->minimumSizeHint().width(), control_->minimumWidth()) : 0;
    // A child that states no minimum, and a control the row paints itself, count as unable to
    // shrink.
    return least > 0 ? std::min(least, ideal) : ideal;
}

QSize PropertyRow::labelSize() const {
    QSize size = labelLine_.size();
    for (const TextLine& line : subLabelLines_)
        size = {std::max(size.width(), line.width()), size.height() + line.height()};
    return size;
}

int PropertyRow::contentHeight() const {
    // Sub-labels add 6 to the height of the text, but nothing to that of the control.
    return std::max(labelSize().height() + (subLabelLines_.empty() ? 0 : 2 * verticalMargin), controlSize().height());
}

QRect PropertyRow::controlRect() const {
    const QSize ideal = controlSize();
    int length = ideal.width();
    if (control_) {
        // Where both are too long, they share the row.
        const int labelWidth = label_.empty() ? 0 : labelSize().width() + spacing;
        // The control gets the largest of what the label leaves, its own minimum, and its ideal
        // width capped at two fifths of the row. In a row of 300 with a label of 200 and a control
        // of ideally 180 and at least 50, these are 92, 50 and 120. The control takes 120, and the
        // label is left with 172.
        const int room = std::max({width() - labelWidth, minimumControlWidth(), std::min(length, width() * 2 / 5)});
        length = control_->sizePolicy().expandingDirections() & Qt::Horizontal ? room : std::min(length, room);
    }
    // An odd gap puts the extra pixel above: a control 27 high in a row of 30 starts at 2.
    return {width() - length, (height() - ideal.height() + 1) / 2, length, ideal.height()};
}

QRect PropertyRow::labelRect() const {
    const QRect taken = controlRect();
    // Without a control there is no spacing to keep, and the label has the full width.
    return {0, 1, taken.width() > 0 ? taken.x() - spacing : width(), height() - 1};
}

QSize PropertyRow::sizeHint() const {
    ensurePolished();
    return {labelSize().width() + spacing + controlSize().width(), height_};
}

QSize PropertyRow::minimumSizeHint() const {
    ensurePolished();
    // A label of 120 counts as 40 here, so with a painted control of 83 the row can shrink to 131,
    // while sizeHint() asks for 211.
    return {std::min(labelSize().width(), minimumLabelWidth) + spacing + minimumControlWidth(), height_};
}

bool PropertyRow::event(QEvent* event) {
    // A child whose size hint changes causes a layout request at its parent, which is how the row
    // learns to place it anew.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        arrange();
    return View::event(event);
}

void PropertyRow::paintEvent(QPaintEvent* event) {
    const QRect room = labelRect();
    // Left-aligned text ends at its own width, so a repaint that begins further right can skip it.
    // With another alignment the text may lie anywhere in the room.
    const int reach = labelAlignment_ & Qt::AlignLeft ? std::min(room.width(), labelSize().width()) : room.width();
    const bool paintsLabel = event->rect().x() < room.x() + reach;
    // A child control paints itself, so nothing remains to be done.
    if (!paintsLabel && control_)
        return;
    QPainter painter(this);
    if (paintsLabel) {
        // The label and its sub-labels are centred vertically as one block, then drawn downwards
        // line by line.
        int top = room.y() + (room.height() - labelSize().height()) / 2;
        labelLine_.draw(painter, {room.x(), top, room.width(), labelLine_.height()}, labelAlignment_);
        top += labelLine_.height();
        for (const TextLine& line : subLabelLines_) {
            line.draw(painter, {room.x(), top, room.width(), line.height()});
            top += line.height();
        }
    }
    if (!control_)
        paintControl(painter, controlRect());
}

} // namespace zq
