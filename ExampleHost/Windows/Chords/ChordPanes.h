#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

// The library has no views for the chord inspectors, so the host composes them from its property rows.

namespace zq::example {

QWidget* chordPane(const Inspector& inspector, const std::shared_ptr<ColorPickerPopover>& colorPicker);
QWidget* chordGroupPane(const Inspector& inspector, const std::shared_ptr<ColorPickerPopover>& colorPicker);

} // namespace zq::example
