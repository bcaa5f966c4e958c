#include "Controls/InputPopover.h"

#include "Controls/Presentation.h"
#include "Platform/Views/Label.h"

namespace zq {

Label* inputPopoverTitle(const std::string& title) {
    auto* label = new Label(title, {.font = Font::headline(), .alignment = Qt::AlignCenter});
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

void presentInputPopover(QPointer<QWidget>& popover, QWidget& control, const QRect& area, const std::string& title,
                         QWidget* content) {
    discard(popover);
    setEnvironment(*content, maximumTextScale, environment(control, popoverDynamicTypeSize));
    auto* created = new Popover(control, content,
                                {.title = title, .onClose = [&control] { control.update(); }, .anchorRect = area});
    popover = created;
    created->setAttribute(Qt::WA_DeleteOnClose);
    setEnvironment(*created, popoverBackground, Color::contentBackground());
    restoreFocusOrder(*content);
    control.update(area);
    created->present();
}

bool wasDismissedByUser(const QWidget& content) {
    // A popover that is being destroyed is no longer a `Popover`.
    const auto* popover = dynamic_cast<const Popover*>(content.window());
    return popover && popover->parentWidget()->isVisible() && popover->parentWidget()->isEnabled();
}

} // namespace zq
