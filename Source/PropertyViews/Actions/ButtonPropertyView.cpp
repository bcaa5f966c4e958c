/*
 * Shows an action parameter's text as a button and triggers the action when pressed. Whether a
 * label was given is settled in the constructor and then steers the size, the rectangle, the focus
 * ring and the image. refreshControl() stores the title that measuring and painting read, so a
 * changed text takes effect only after a refresh.
 */
#include "ZQApplication/PropertyViews/Actions/ButtonPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>
#include <QStyle>

namespace zq {

namespace {
/// Between the text of a button beside a label and its focus ring.
constexpr int padding = 6;
} // namespace

// An empty string still counts as a label; only a missing one gives the button the whole row.
ButtonPropertyView::ButtonPropertyView(const std::optional<std::string>& label,
                                       std::shared_ptr<ParameterViewModel> parameter,
                                       std::shared_ptr<ParameterUpdateController> controller,
                                       const std::string& accessibilityIdentifier, ButtonPropertyOptions options)
    : PressableRow(label.value_or(""), std::move(parameter), accessibilityIdentifier),
      controller_(std::move(controller)),
      options_(std::move(options)),
      hasLabel_(label.has_value()) {
    if (!hasLabel_) {
        image_ = options_.imageName ? options_.imageName : options_.systemImageName;
        // Its text starts at the row's edge.
        drawFocusRingOutside(*this, cornerRadius);
    }
    setLabelAlignment(options_.alignment);
}

void ButtonPropertyView::press() {
    // Each of the three steps may destroy the row.
    const auto action = parameter();
    const auto controller = controller_;
    // The copies keep the controller and the running callbacks alive once the row and its members
    // are gone.
    const auto options = options_;
    if (options.preAction)
        options.preAction();
    controller->triggerAction(action->actionRequest());
    if (options.postAction)
        options.postAction();
}

void ButtonPropertyView::refreshControl() {
    const std::string title = parameter()->stringValue();
    if (title_.set(title, rowFont(), qColor(options_.color))) {
        updateControl();
        updateGeometry();
    }
    // Label "Tempo" and title "Tap" give "Tempo, Tap"; if one is empty, the other stands without a
    // comma. With both empty the image's name is used.
    const std::string name = label().empty() || title.empty() ? label() + title : label() + ", " + title;
    accessibilityLabel(*this, name.empty() ? image_.value_or("") : name);
}

QSize ButtonPropertyView::controlSize() const {
    // An image exists only without a label, so its width and the side padding never add up. A
    // title of 40 by 16 beside a label takes 52 by 22.
    const int image = image_ ? title_.height() + spacing : 0;
    return {title_.width() + image + (hasLabel_ ? 2 * padding : 0), title_.height() + padding};
}

QRect ButtonPropertyView::controlRect() const {
    return hasLabel_ ? PressableRow::controlRect() : rect().adjusted(0, 1, 0, 0);
}

void ButtonPropertyView::paintControl(QPainter& painter, const QRect& rect) {
    if (hasLabel_)
        drawFocusRing(painter, *this, rect, cornerRadius);
    // Set after the focus ring is drawn, so that a dimmed control does not dim its ring.
    painter.setOpacity(controlOpacity());
    QRect room = rect;
    if (image_) {
        const int side = title_.height();
        // Beside a text the image goes to the right edge and its width is taken from the text's
        // room; alone it follows the row's alignment.
        const Qt::Alignment edge = title_.text().empty() ? options_.alignment : Qt::AlignRight;
        const Qt::Alignment placement = (edge & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        const auto draw = options_.imageName ? drawHostGlyph : drawGlyph;
        draw(painter, *image_, QStyle::alignedRect(Qt::LeftToRight, placement, {side, side}, rect), options_.color);
        room.setRight(room.right() - side - spacing);
    }
    title_.draw(painter, room, hasLabel_ ? Qt::AlignHCenter : options_.alignment);
}

} // namespace zq
