/*
 * Shows the picker's current icon in a small well and supplies the widget for the popover. A
 * refresh fetches icon and name from the picker and compares each with the stored copy, so a new
 * icon repaints and a new name is announced independently of each other. PickerRow then handles
 * the popover and calls back for the widget and the painting.
 */
#include "ZQApplication/PropertyViews/Pickers/IconPropertyView.h"

#include "ZQApplication/Platform/Views/Stack.h"

#include <QPainter>

namespace zq {

namespace {

constexpr QSize idealPickerSize(640, 430);

/// The icon in its own colours. One that is not square fills the well and is cut.
struct IconPropertyInnerView {
    static constexpr QSize size{30, 30};

    static void paint(QPainter& painter, const QRect& rect, const QIcon& icon) {
        // The icon is asked for at up to 120 x 120 to learn its proportions, then scaled until it
        // covers the well. One of 120 x 60 becomes 60 x 30, and the clip below cuts 15 from its
        // left and right.
        const QSize filling = icon.actualSize(4 * size).scaled(size, Qt::KeepAspectRatioByExpanding);
        QRectF target({}, filling);
        target.moveCenter(QRectF(rect).center());
        const QPixmap image = icon.pixmap(filling, painter.device()->devicePixelRatioF());

        painter.setClipRect(rect);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, image, image.rect());
    }
};

} // namespace

IconPropertyView::IconPropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                   std::shared_ptr<ParameterUpdateController> controller,
                                   std::shared_ptr<IconPickerPopover> iconPickerPopover,
                                   const std::string& accessibilityIdentifier,
                                   std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel)
    : PickerRow(std::move(label), std::move(parameter), accessibilityIdentifier,
                std::move(popoverPresentationViewModel), IconPropertyInnerView::size),
      controller_(std::move(controller)),
      picker_(iconPickerPopover ? std::move(iconPickerPopover) : std::make_shared<IconPickerPopoverDummy>()) {
    picker_->setupWith(this->parameter(), controller_);
}

QWidget* IconPropertyView::makePickerView() {
    // Keeps the picker alive through both calls, even if the row is destroyed meanwhile.
    const auto picker = picker_;
    picker->setupWith(parameter(), controller_);
    QWidget* frame = vStack({picker->iconPickerView()});
    frame->setMinimumSize(idealPickerSize);
    return frame;
}

void IconPropertyView::refreshControl() {
    // QIcon has no equality operator, so the cache key decides. Copies of one icon share the key;
    // a picker that builds a new icon on each call causes a repaint on each refresh.
    if (const QIcon icon = picker_->icon(); std::exchange(icon_, icon).cacheKey() != icon.cacheKey())
        updateControl();
    if (const std::string name = picker_->accessibilityName(); std::exchange(iconName_, name) != name)
        accessibleValueDidChange(*this);
    PickerRow::refreshControl();
}

void IconPropertyView::paintWell(QPainter& painter, const QRect& well) const {
    IconPropertyInnerView::paint(painter, well, icon_);
}

} // namespace zq
