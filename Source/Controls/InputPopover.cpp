#include "Controls/InputPopover.h"

#include "Controls/Presentation.h"
#include "Platform/Views/Label.h"

namespace zq {

Label* inputPopoverTitle(const std::string& title) {
    auto* label = new Label(title, {.font = Font::headline(), .alignment = Qt::AlignCenter});
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

QPointer<Popover> presentInputPopover(QWidget& control, const QRect& area, const std::string& title, QWidget* content) {
    setEnvironment(*content, maximumTextScale, environment(control, popoverDynamicTypeSize));
    auto* popover = new Popover(control, content,
                                {.title = title, .onClose = [&control] { control.update(); }, .anchorRect = area});
    popover->setAttribute(Qt::WA_DeleteOnClose);
    setEnvironment(*popover, popoverBackground, Color::contentBackground());
    restoreFocusOrder(*content);
    control.update(area);
    const QPointer guarded = popover;
    popover->present();
    return guarded;
}

bool wasDismissedByUser(const QWidget& content) {
    // A popover that is being destroyed is no longer a `Popover`.
    const auto* popover = dynamic_cast<const Popover*>(content.window());
    return popover && popover->parentWidget()->isVisible() && popover->parentWidget()->isEnabled();
}

} // namespace zq
