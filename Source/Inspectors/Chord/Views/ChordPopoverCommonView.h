#pragma once

#include "ZQApplication/Inspectors/Chord/ChordPopoverUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

namespace zq {

/// The colour of a popover's rows on platforms that tint them.
struct PopoverCellColorKey {
    static Color defaultValue() { return Color::hostNamed("PopoverCell"); }
};
inline constexpr PopoverCellColorKey popoverCellColor;

/// The rows that edit the selected chords: colour, loop, root note, type, extensions, bass note and scale.
class ChordPopoverCommonView : public FormSection {
public:
    ChordPopoverCommonView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                           const std::shared_ptr<ParameterUpdateController>& controller,
                           const std::shared_ptr<ChordPopoverUpdateController>& chordPopoverUpdateController,
                           const std::shared_ptr<ColorPickerPopover>& colorPickerPopover);
};

} // namespace zq
