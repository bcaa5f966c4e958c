/*
 * Measures and paints the rounded box of a value on behalf of the widget that owns it. `set()` has
 * to run before the first painting and again on each refresh of the owner: it takes the content,
 * reads the font from the owner's environment and derives the size. `paint()` then works from
 * these stored values, in the order plate, text, active outline, focus ring, so that the outlines
 * lie on top.
 */
#include "ZQApplication/PropertyViews/Value/BoxedText.h"

#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/ControlPlatter.h"

#include <QPainter>
#include <QPainterPath>

namespace zq {

std::vector<RoundedCorner> RoundedCorner::all() {
    return {topLeading, topTrailing, bottomLeading, bottomTrailing};
}

void TextOrMixedValueView::paint(QPainter& painter, const QWidget& owner, const QRect& rect,
                                 const BoxedTextContent& content, const QFont& font, Qt::Alignment alignment) {
    if (content.showsMixedValue)
        return MixedValueView::draw(painter, owner, rect, alignment);

    const bool isProminent = owner.isEnabled() && content.value != mixedSelectionPlaceholder;
    value_.set(content.value, font, qColor(isProminent ? Color::primary() : Color::secondary()));
    if (content.unit.empty())
        return value_.draw(painter, rect, alignment);

    constexpr int spacing = 3;
    unit_.set(content.unit, font, qColor(Color::secondary()));
    // With a 12 pixel font the unit needs 18 pixels, or its full width if that is less. A unit 30
    // wide is cut to 20 when 20 are left and dropped when 15 are; a unit 10 wide still fits whole
    // in 15.
    const int unitWidth = std::min(unit_.width(), rect.width() - value_.width() - spacing);
    // An ellipsis needs a letter before it to say anything.
    if (unitWidth < std::min(unit_.width(), 3 * font.pixelSize() / 2))
        return value_.draw(painter, rect, alignment);

    const int slack = rect.width() - value_.width() - spacing - unitWidth;
    const int x = rect.x() + (alignment & Qt::AlignRight ? slack : alignment & Qt::AlignHCenter ? slack / 2 : 0);
    value_.draw(painter, {x, rect.y(), value_.width(), rect.height()});
    unit_.draw(painter, {x + value_.width() + spacing, rect.y(), unitWidth, rect.height()});
}

BoxedText::BoxedText(QWidget& owner, double width, Qt::Alignment alignment, const std::vector<RoundedCorner>& corners)
    : owner_(owner), width_(width), alignment_(alignment) {
    // The comparison is with one exact bit: a combined value such as 3, both top corners, matches
    // no index and leaves them square.
    for (std::size_t index = 0; index < cornerRadii_.size(); ++index)
        cornerRadii_[index] = std::ranges::count(corners, RoundedCorner{1 << index}) > 0 ? boxCornerRadius : 0;
}

bool BoxedText::set(BoxedTextContent content) {
    const QFont font = qFont(environment(owner_, parameterFont), owner_);
    const QSize size(scaled(width_, owner_) + 2 * boxInset, boxHeight(font.pixelSize()));
    // Font and size count too, as either can change while the text stays the same.
    if (content == content_ && font == font_ && size == size_)
        return false;
    content_ = std::move(content);
    font_ = font;
    if (std::exchange(size_, size) != size)
        owner_.updateGeometry();
    accessibleValueDidChange(owner_);
    return true;
}

std::string BoxedText::accessibilityValue() const {
    return content_.showsMixedValue ? MixedValueView::accessibilityText() : content_.accessibilityValue;
}

void BoxedText::paint(QPainter& painter, const QRect& rect, bool isActive) {
    if (owner_.isEnabled())
        paintPlate(painter, rect);
    text_.paint(painter, owner_, rect.adjusted(boxInset, 0, -boxInset, 0), content_, font_, alignment_);
    if (isActive)
        strokeRoundedRect(painter, rect, boxCornerRadius, Color::accent());
    drawFocusRing(painter, owner_, rect, boxCornerRadius);
}

void BoxedText::paintPlate(QPainter& painter, const QRectF& rect) const {
    const Color plate = environment(owner_, controlPlatter);
    if (std::ranges::count(cornerRadii_, 0) == 0)
        return fillRoundedRect(painter, rect, boxCornerRadius, plate);

    // The plate is the rounded shape plus a rectangle from each square corner to the centre. The
    // winding rule merges the overlaps; the default odd-even rule would leave holes there.
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addRoundedRect(rect, boxCornerRadius, boxCornerRadius);
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    // From every corner but the top left, the way to the centre runs left or up and gives a
    // negative width or height, which `normalized()` turns round.
    for (std::size_t index = 0; index < cornerRadii_.size(); ++index) {
        if (cornerRadii_[index] == 0)
            outline.addRect(QRectF(corners[index], rect.center()).normalized());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, qColor(plate));
}

} // namespace zq
