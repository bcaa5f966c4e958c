/*
 * Shows a view for entering a value in a popover at a control, and settles the entry when the
 * popover goes. A press outside keeps the entry, while the callback given to EditGuard drops it;
 * both go through dismiss(), which settles before it closes the window. Any other way of hiding
 * settles in hideEvent().
 */
#include "ZQApplication/Controls/InputPopover.h"

#include "ZQApplication/Controls/Presentation.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Label.h"

#include <QMouseEvent>

namespace zq {

namespace {

class InputPopover final : public Popover {
public:
    InputPopover(QWidget& anchor, QWidget* content, PopoverOptions options)
        : Popover(anchor, content, std::move(options)), input_(dynamic_cast<PendingInputView*>(content)) {}

private:
    void mousePressEvent(QMouseEvent* event) override {
        if (input_ && !rect().contains(event->position().toPoint()))
            input_->dismiss(true);
        else
            Popover::mousePressEvent(event);
    }

    // Null when the content holds no pending entry; a press outside is then left to Popover.
    PendingInputView* input_;
};

} // namespace

Label* inputPopoverTitle(const std::string& title) {
    auto* label = new Label(title, {.font = Font::headline(), .alignment = Qt::AlignCenter});
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

void presentInputPopover(QPointer<QWidget>& popover, QWidget& control, const QRect& area, const std::string& title,
                         QWidget* content) {
    discard(popover);
    setEnvironment(*content, maximumTextScale, environment(control, popoverDynamicTypeSize));
    auto* created = new InputPopover(control, content,
                                     {.title = title, .onClose = [&control] { control.update(); }, .anchorRect = area});
    popover = created;
    // Closing destroys the popover, which also clears the caller's QPointer.
    created->setAttribute(Qt::WA_DeleteOnClose);
    setEnvironment(*created, popoverBackground, Color::contentBackground());
    restoreFocusOrder(*content);
    control.update(area);
    created->present();
    // An entry is meant for what was selected when the popover opened.
    EditGuard::holdWhileOpen(*created, [created, input = QPointer(dynamic_cast<PendingInputView*>(content))] {
        if (input)
            input->dismiss(false);
        else
            created->close();
    });
}

void PendingInputView::dismiss(bool keepsEntry) {
    // Both calls below can run host code that destroys this view, so window() is asked only if it
    // is still there.
    const QPointer self = this;
    finishInput(keepsEntry);
    EditGuard::endAny();
    if (self && dynamic_cast<Popover*>(window()))
        window()->close();
}

void PendingInputView::hideEvent(QHideEvent*) {
    // Once the control is hidden, disabled or being destroyed, the entry is meant for something that is no longer
    // there.
    const auto* popover = dynamic_cast<const Popover*>(window());
    // This also runs after dismiss(false) has closed the window, and may then say true, so
    // finishInput() must already have forgotten the dropped entry.
    finishInput(popover && popover->parentWidget()->isVisible() && popover->parentWidget()->isEnabled());
}

} // namespace zq
