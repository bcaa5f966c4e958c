/*
 * Ties a popover to a shared presentation flag. A press only sets the flag; the refresh that
 * follows compares it with the popover's real state and opens or closes accordingly. Closing the
 * popover by other means clears the flag again, so both directions end in the same state.
 */
#include "ZQApplication/PropertyViews/Pickers/PickerRow.h"

#include "ZQApplication/Controls/Presentation.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq {

namespace {
constexpr QMargins ringRoom(3, 3, 3, 3);
}

PickerRow::PickerRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                     const std::string& accessibilityIdentifier,
                     std::shared_ptr<PopoverPresentationViewModel> presentation, QSize wellSize)
    : PressableRow(std::move(label), std::move(parameter), accessibilityIdentifier),
      presentation_(presentation ? std::move(presentation) : std::make_shared<PopoverPresentationViewModel>()),
      wellSize_(wellSize) {
    observe(*presentation_);
}

PickerRow::~PickerRow() {
    // Only an open popover's flag is cleared. A request still waiting stays in the shared model,
    // where another row can meet it.
    if (popover_ && popover_->isVisible())
        presentation_->showPopover = false;
}

void PickerRow::press() {
    presentation_->showPopover = true;
}

void PickerRow::showEvent(QShowEvent*) {
    // A refresh that ran while the row was off screen left the request standing, so another one is
    // needed now.
    if (presentation_->showPopover())
        setNeedsRefresh();
}

void PickerRow::refreshControl() {
    // Left standing, the request would open the popover at some unrelated later moment.
    if (!isRowVisible() || !isEnabled())
        presentation_->showPopover = false;

    const bool isOpen = popover_ && popover_->isVisible();
    if (isOpen && !presentation_->showPopover())
        popover_->close();
    else if (!isOpen && presentation_->showPopover() && isVisible())
        present();
}

QSize PickerRow::controlSize() const {
    return wellSize_.grownBy(ringRoom);
}

int PickerRow::contentHeight() const {
    // The ring's room is left out, as it may reach into the row's margins. A well 26 high gives
    // 27, and with margins of 3 a row of 33, which still holds the control's 32.
    return std::max(labelSize().height(), wellSize_.height() + 1);
}

void PickerRow::paintControl(QPainter& painter, const QRect& rect) {
    // Drawn before the opacity is set, so the ring keeps its full strength while the button is
    // held.
    drawFocusRing(painter, *this, rect, cornerRadius + ringRoom.left());
    painter.setOpacity(controlOpacity());
    paintWell(painter, rect.marginsRemoved(ringRoom));
}

void PickerRow::present() {
    const QPointer self(this);
    QWidget* content = makePickerView();
    // The picker's code destroyed the row, so no popover will take over the content.
    if (!self) {
        delete content;
        return;
    }
    // The close handler captures the shared model and not the row, so it still works once the row
    // is gone.
    auto* popover = new Popover(*this, content,
                                {.title = label(),
                                 .onClose = [presentation = presentation_] { presentation->showPopover = false; },
                                 .anchorRect = controlRect()});
    popover->setAttribute(Qt::WA_DeleteOnClose);
    setEnvironment(*popover, popoverBackground, pickerBackground());
    setEnvironment(*popover, maximumTextScale, environment(*this, popoverDynamicTypeSize));
    popover_ = popover;
    popover->present();
    // A pick is meant for what was selected when the picker opened.
    EditGuard::holdWhileOpen(*popover, [popover] { popover->close(); });
}

} // namespace zq
