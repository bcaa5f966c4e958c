/*
 * Draws one field of a clock and turns pointer events into hover reports. setContent() is the way
 * in for new data: it stores the content, asks for a repaint and announces a changed spoken value.
 * paintEvent() then lays the drag or hover tint under either the mixed mark or the digits, while
 * presses and drags go to the gesture given at construction.
 */
#include "ZQApplication/PropertyViews/Clock/ClockSegmentTextView.h"

#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Views/Strings.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QEvent>
#include <QPainter>

namespace zq {

namespace {
constexpr int highlightRadius = 5;
} // namespace

// Depends on the index and the font but not on the value, so neighbours never shift. With a '0' 9
// pixels wide, field 0 gets 36 and the others 27.
int ClockSegmentTextView::digitsWidth(Int index, const QFont& font) {
    return (index == 0 ? 4 : 3) * QFontMetrics(font).horizontalAdvance('0');
}

ClockSegmentTextView::ClockSegmentTextView(QWidget& parent, DragAndTapOptions gesture,
                                           std::function<void(bool)> onHover)
    : QWidget(&parent), onHover_(std::move(onHover)), gesture_(*this, std::move(gesture)) {}

void ClockSegmentTextView::setContent(std::optional<Content> content) {
    if (content == content_)
        return;
    // Read before the content is replaced, so that a change of font or colour alone repaints
    // without an announcement.
    const std::string previous = accessibleValue();
    content_ = std::move(content);
    update();
    if (accessibleValue() != previous)
        accessibleValueDidChange(*this);
}

// The leading zeros are left out: "-007" is read as "-7".
std::string ClockSegmentTextView::accessibleValue() const {
    if (!content_)
        return {};
    return content_->showsMixedValue ? MixedValueView::accessibilityText()
                                     : content_->parts.sign + content_->parts.number;
}

bool ClockSegmentTextView::event(QEvent* event) {
    if (isEnabled() && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        update();
    // A disabled field reports false even on entering, and leaving is reported in either state, so
    // a hover can't get stuck when the field is disabled under the pointer.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        onHover_(event->type() == QEvent::Enter && isEnabled());
    return QWidget::event(event);
}

void ClockSegmentTextView::paintEvent(QPaintEvent*) {
    if (!content_)
        return;
    QPainter painter(this);
    const QRect highlight = rect().adjusted(0, 2, 0, -2);
    // Dragging is tested first because the pointer may have left the field by then.
    if (gesture_.isDragging())
        fillRoundedRect(painter, highlight, highlightRadius, Color::accent().opacity(0.18));
    else if (underMouse() && isEnabled())
        fillRoundedRect(painter, highlight, highlightRadius, Color::secondarySystemFillColor());
    drawFocusRing(painter, *this, highlight, highlightRadius);

    if (content_->showsMixedValue)
        MixedValueView::draw(painter, *this, rect());
    else
        paintDigits(painter);
}

// Each digit gets a cell of the same width, so that they stand still while the value runs.
void ClockSegmentTextView::paintDigits(QPainter& painter) const {
    const auto& [sign, zeros, number] = content_->parts;
    const QString text = qString(sign + zeros + number);
    const QFontMetrics metrics(content_->font);
    const int cell = metrics.horizontalAdvance('0');
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    const QColor digitColor = qColor(content_->isEnabled ? Color::primary() : Color::secondary());

    painter.setFont(content_->font);
    // The dot is not counted here, so the digits stay put when it comes or goes.
    int x = (width() - cell * static_cast<int>(text.size())) / 2;
    for (std::size_t index = 0; const QChar character : text) {
        // For "-007" the sign takes index 0, and indexes 1 and 2 are dimmed.
        const bool isDimmed = index >= sign.size() && index < sign.size() + zeros.size();
        painter.setPen(isDimmed ? content_->digitColor_dimmed : digitColor);
        painter.drawText(x + (cell - metrics.horizontalAdvance(character)) / 2, baseline, character);
        x += cell;
        ++index;
    }
    // The pen is still that of the last character, which is never a dimmed zero.
    if (content_->showDot)
        painter.drawText(x, baseline, ".");
}

} // namespace zq
