#pragma once

#include "ZQApplication/Platform/Views/Popover.h"

// What the popovers that take a value have in common: keypads, the scrubber's field and the note chooser.

namespace zq {

class Label;

inline constexpr int inputPopoverPadding = 10;

/// The line at the top. It never widens the popover.
Label* inputPopoverTitle(const std::string& title = {});

/// Opens `content` below `area` of `control`, and repaints the control when the popover comes and goes. It replaces
/// what `popover` held.
void presentInputPopover(QPointer<QWidget>& popover, QWidget& control, const QRect& area, const std::string& title,
                         QWidget* content);

/// The content of a popover that holds back what is typed until the user is done.
class PendingInputView : public View<> {
public:
    /// Sends or drops the entry, and then closes the popover. In that order, because the host may answer by destroying
    /// the control, which Qt does not survive in the middle of hiding a window.
    void dismiss(bool keepsEntry);

protected:
    /// May destroy the view. It can come more than once.
    virtual void finishInput(bool keepsEntry) = 0;

    void hideEvent(QHideEvent*) override;
};

} // namespace zq
