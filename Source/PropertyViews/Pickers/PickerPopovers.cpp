#include "PropertyViews/Pickers/PickerPopovers.h"

#include "Platform/Views/Glyph.h"

#include <QWidget>

namespace zq {

QWidget* ColorPickerPopoverDummy::colorPickerView(bool) {
    return new QWidget;
}

QIcon IconPickerPopoverDummy::icon() const {
    return glyphIcon("warning", Color::secondary());
}

QWidget* IconPickerPopoverDummy::iconPickerView() {
    return new QWidget;
}

} // namespace zq
