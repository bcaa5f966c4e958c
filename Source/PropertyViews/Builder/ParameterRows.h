/*
 * Gives an inspector one short call for each kind of row, so that it need not repeat the parameter
 * lookup and the controller. The object holds just those two shared pointers, and the makers are
 * const, so one constant instance can build a whole inspector. It is needed only while the rows
 * are made, because each row receives its own pointers. Including this header also brings in the
 * row classes and their option types, which callers need for designated initializers.
 */
#pragma once

#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/PropertyViews/Actions/ButtonPropertyView.h"
#include "ZQApplication/PropertyViews/Clock/ClockPropertyView.h"
#include "ZQApplication/PropertyViews/Pickers/ColorPropertyView.h"
#include "ZQApplication/PropertyViews/Pickers/IconPropertyView.h"
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"
#include "ZQApplication/PropertyViews/Selection/SelectablePropertyView.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"
#include "ZQApplication/PropertyViews/Toggle/TogglePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableSelectionPropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubberPropertyView.h"
#include "ZQApplication/PropertyViews/Value/SwitchableValuePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

namespace zq {

/// Makes the rows of one inspector, a line each: the parameter, its label, the identifier for automation, then
/// whatever is special about it.
///
///     const ParameterRows row{viewModel, controller};
///     setRows({
///         row.toggle(mute, localized("Mute"), "mute"),
///         row.value(fineTune, localized("Fine Tune"), "fineTune", {.dragStrategy = linearDrag()}),
///     });
struct ParameterRows {
    // Takes both pointers by value, so a caller can move them in or keep its own.
    ParameterRows(std::shared_ptr<ParameterListViewModel> parameters,
                  std::shared_ptr<ParameterUpdateController> updateController);

    // The defaulted options let a plain row end after the identifier; the same holds for the other
    // makers with a default.
    TogglePropertyView* toggle(RawParameterID id, const std::string& label, const std::string& identifier,
                               const TogglePropertyOptions& options = {}) const;
    ValuePropertyView* value(RawParameterID id, const std::string& label, const std::string& identifier,
                             const ValueOptions& options = {}) const;
    // Has no label argument, unlike its neighbours, and no default for the options, so the caller
    // must always state them.
    SwitchableValuePropertyView* switchableValue(RawParameterID selectionID, RawParameterID id,
                                                 const std::string& identifier,
                                                 const SwitchableValueOptions& options) const;
    // One label covers both ends, while each end has an identifier of its own for automation.
    LowHighValuePropertyView* range(RawParameterID lowID, RawParameterID highID, const std::string& label,
                                    const std::string& lowIdentifier, const std::string& highIdentifier,
                                    LowHighOptions options = {}) const;
    ScrubberPropertyView* scrubber(RawParameterID id, const std::string& label, const std::string& identifier,
                                   const ScrubberOptions& options = {}) const;
    SelectablePropertyView* menu(RawParameterID id, const std::string& label, const std::string& identifier,
                                 bool showChevronForSingleItem = true) const;
    // Takes a width for the box in place of an options struct.
    ScrubbableSelectionPropertyView* scrubbableMenu(RawParameterID id, const std::string& label,
                                                    const std::string& identifier,
                                                    BoxSize boxWidth = BoxSize::regular) const;
    TextPropertyView* text(RawParameterID id, const std::string& label, const std::string& identifier,
                           TextPropertyOptions options = {}) const;
    ClockPropertyView* clock(RawParameterID id, const std::string& label, const std::string& identifier,
                             const ClockPropertyOptions& options = {}) const;
    // Pass std::nullopt to let the button fill the row; an empty string still lays it out beside a
    // label.
    ButtonPropertyView* button(RawParameterID id, const std::optional<std::string>& label,
                               const std::string& identifier, ButtonPropertyOptions options = {}) const;
    // The picker is shared, so one popover can be handed to several rows and lives until the last
    // owner lets go of it.
    ColorPropertyView* color(RawParameterID id, const std::string& label, const std::string& identifier,
                             std::shared_ptr<ColorPickerPopover> picker,
                             const ColorPropertyOptions& options = {}) const;
    // Leaving out the presentation hands the row a null pointer.
    IconPropertyView* icon(RawParameterID id, const std::string& label, const std::string& identifier,
                           std::shared_ptr<IconPickerPopover> picker,
                           std::shared_ptr<PopoverPresentationViewModel> presentation = {}) const;

    // Public, so that an inspector can get the view model for something the makers do not cover,
    // such as the project start switch in the clock's options.
    std::shared_ptr<ParameterViewModel> parameter(RawParameterID id) const { return viewModel->parameter(id); }

    // Used only for looking up parameters; the rows receive the single parameters and not the
    // list.
    std::shared_ptr<ParameterListViewModel> viewModel;
    // The same controller goes to each row made here, so their edits all pass through one place.
    std::shared_ptr<ParameterUpdateController> controller;
};

} // namespace zq
