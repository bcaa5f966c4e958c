/*
 * Turns parameter identifiers into finished inspector rows. Each maker looks its parameters up in
 * the list's view model through parameter() and hands them to a new row together with the shared
 * controller. The makers keep no record of the rows, so calling one twice gives two separate rows
 * for the same parameter. A row comes back without a parent, and it is the caller's task to place
 * it in a widget that will delete it.
 */
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"

namespace zq {

// Both pointers are shared with the caller, so the view model and the controller live at least as
// long as this object.
ParameterRows::ParameterRows(std::shared_ptr<ParameterListViewModel> parameters,
                             std::shared_ptr<ParameterUpdateController> updateController)
    : viewModel(std::move(parameters)), controller(std::move(updateController)) {}

TogglePropertyView* ParameterRows::toggle(RawParameterID id, const std::string& label, const std::string& identifier,
                                          const TogglePropertyOptions& options) const {
    return new TogglePropertyView(label, parameter(id), controller, identifier, options);
}

ValuePropertyView* ParameterRows::value(RawParameterID id, const std::string& label, const std::string& identifier,
                                        const ValueOptions& options) const {
    return new ValuePropertyView(label, parameter(id), controller, identifier, options);
}

// The row works on two parameters: the selection comes first and the value second. Both
// identifiers have the same type, so the compiler does not notice if they are swapped.
SwitchableValuePropertyView* ParameterRows::switchableValue(RawParameterID selectionID, RawParameterID id,
                                                            const std::string& identifier,
                                                            const SwitchableValueOptions& options) const {
    return new SwitchableValuePropertyView(parameter(selectionID), parameter(id), controller, identifier, options);
}

// Low comes before high for the parameters and again for the automation identifiers; the two
// orders must match, or each end would carry the other's identifier.
LowHighValuePropertyView* ParameterRows::range(RawParameterID lowID, RawParameterID highID, const std::string& label,
                                               const std::string& lowIdentifier, const std::string& highIdentifier,
                                               LowHighOptions options) const {
    // The options arrive by value and are moved on, so a temporary from the caller is not copied
    // again here.
    return new LowHighValuePropertyView(label, parameter(lowID), parameter(highID), controller, lowIdentifier,
                                        highIdentifier, std::move(options));
}

ScrubberPropertyView* ParameterRows::scrubber(RawParameterID id, const std::string& label,
                                              const std::string& identifier, const ScrubberOptions& options) const {
    return new ScrubberPropertyView(label, parameter(id), controller, identifier, options);
}

SelectablePropertyView* ParameterRows::menu(RawParameterID id, const std::string& label, const std::string& identifier,
                                            bool showChevronForSingleItem) const {
    // The flag is passed on as it is; the row decides what it means for the list at hand.
    return new SelectablePropertyView(label, parameter(id), controller, identifier, showChevronForSingleItem);
}

ScrubbableSelectionPropertyView* ParameterRows::scrubbableMenu(RawParameterID id, const std::string& label,
                                                               const std::string& identifier, BoxSize boxWidth) const {
    return new ScrubbableSelectionPropertyView(label, parameter(id), controller, identifier, boxWidth);
}

TextPropertyView* ParameterRows::text(RawParameterID id, const std::string& label, const std::string& identifier,
                                      TextPropertyOptions options) const {
    return new TextPropertyView(label, parameter(id), controller, identifier, std::move(options));
}

ClockPropertyView* ParameterRows::clock(RawParameterID id, const std::string& label, const std::string& identifier,
                                        const ClockPropertyOptions& options) const {
    // The options are read while the row is built, so a temporary is enough and later changes to
    // the caller's copy have no effect on the layout.
    return new ClockPropertyView(label, parameter(id), controller, identifier, options);
}

ButtonPropertyView* ParameterRows::button(RawParameterID id, const std::optional<std::string>& label,
                                          const std::string& identifier, ButtonPropertyOptions options) const {
    // The label stays optional all the way to the row, which tells a missing label from an empty
    // one. Replacing a missing label with an empty string here would change the button's layout.
    return new ButtonPropertyView(label, parameter(id), controller, identifier, std::move(options));
}

ColorPropertyView* ParameterRows::color(RawParameterID id, const std::string& label, const std::string& identifier,
                                        std::shared_ptr<ColorPickerPopover> picker,
                                        const ColorPropertyOptions& options) const {
    // The row's constructor takes the picker before the identifier, the other way round from this
    // method.
    return new ColorPropertyView(label, parameter(id), controller, std::move(picker), identifier, options);
}

IconPropertyView* ParameterRows::icon(RawParameterID id, const std::string& label, const std::string& identifier,
                                      std::shared_ptr<IconPickerPopover> picker,
                                      std::shared_ptr<PopoverPresentationViewModel> presentation) const {
    // As with the color row, the picker moves ahead of the identifier. The presentation goes last
    // and may be null, which is what a caller gets by leaving it out.
    return new IconPropertyView(label, parameter(id), controller, std::move(picker), identifier,
                                std::move(presentation));
}

} // namespace zq
