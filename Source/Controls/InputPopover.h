#pragma once

#include "Platform/Views/Popover.h"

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

/// For content that is being hidden: whether the user closed its popover. If instead the control was hidden, disabled
/// or destroyed, what was typed is meant for something that is no longer there.
bool wasDismissedByUser(const QWidget& content);

} // namespace zq
