#include "PropertyViews/Pickers/IconPropertyView.h"

#include "Platform/Views/Stack.h"
#include "Platform/Views/Theme.h"

#include <QPainter>

namespace zq {

namespace {
constexpr QSize wellSize(30, 30);
constexpr QMargins ringRoom(3, 3, 3, 3);
constexpr QSize idealPickerSize(640, 430);
} // namespace

IconPropertyView::IconPropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                   std::shared_ptr<ParameterUpdateController> controller,
                                   std::shared_ptr<IconPickerPopover> iconPickerPopover,
                                   const std::string& accessibilityIdentifier,
                                   std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel)
    : PickerRow(std::move(label), std::move(parameter), accessibilityIdentifier,
                std::move(popoverPresentationViewModel)),
      controller_(std::move(controller)),
      picker_(iconPickerPopover ? std::move(iconPickerPopover) : std::make_shared<IconPickerPopoverDummy>()) {
    picker_->setupWith(this->parameter(), controller_);
}

QWidget* IconPropertyView::makePickerView() {
    const auto picker = picker_;
    picker->setupWith(parameter(), controller_);
    QWidget* frame = vStack({picker->iconPickerView()});
    frame->setMinimumSize(idealPickerSize);
    return frame;
}

void IconPropertyView::refreshControl() {
    if (const QIcon icon = picker_->icon(); std::exchange(icon_, icon).cacheKey() != icon.cacheKey())
        updateControl();
    if (const std::string name = picker_->accessibilityName(); std::exchange(iconName_, name) != name)
        accessibleValueDidChange(*this);
    PickerRow::refreshControl();
}

QSize IconPropertyView::controlSize() const {
    return wellSize.grownBy(ringRoom);
}

int IconPropertyView::contentHeight() const {
    return std::max(labelSize().height(), wellSize.height() + 1);
}

void IconPropertyView::paintControl(QPainter& painter, const QRect& rect) {
    drawFocusRing(painter, *this, rect, cornerRadius + ringRoom.left());
    const QRect well = rect.marginsRemoved(ringRoom);
    const QSize filling = icon_.actualSize(4 * wellSize).scaled(wellSize, Qt::KeepAspectRatioByExpanding);
    QRectF target({}, filling);
    target.moveCenter(QRectF(well).center());
    const QPixmap image = icon_.pixmap(filling, devicePixelRatioF());

    painter.setOpacity(controlOpacity());
    painter.setClipRect(well);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, image, image.rect());
}

} // namespace zq
