/*
 * Implements the fallback pickers that rows use when given none: an empty,
 * hidden-from-accessibility widget for either popover and a warning glyph as the icon.
 */
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Glyph.h"

#include <QWidget>

namespace zq {

namespace {

/// Shows nothing and says nothing.
QWidget* emptyView() {
    // Has no parent here; the popover that receives it takes ownership.
    auto* view = new QWidget;
    accessibilityHidden(*view);
    return view;
}

} // namespace

QWidget* ColorPickerPopoverDummy::colorPickerView(bool) {
    return emptyView();
}

QIcon IconPickerPopoverDummy::icon() const {
    return glyphIcon("warning", Color::secondary());
}

QWidget* IconPickerPopoverDummy::iconPickerView() {
    return emptyView();
}

} // namespace zq
