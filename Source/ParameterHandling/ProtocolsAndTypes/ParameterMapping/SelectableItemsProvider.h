#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SelectableElement.h"

// The menus of the step sequencer's enumerations. Their cases and texts come from `ZQStepSequencerLibrary::current()`.

namespace zq {

std::string selectableItemLabel(ZQStepSequencerSwingNodeTiming value);
std::string selectableItemLabel(ZQStepSequencerInterpolationType value);
std::string selectableItemLabel(ZQStepSequencerStepCondition value);
std::string selectableItemLabel(ZQStepSequencerValueRandomizationMode value);
std::string selectableItemLabel(ZQStepSequencerPitchSource value);

/// A type whose values have a label in menus.
template <class Value>
concept SelectableItemLabelProvider = requires(Value value) {
    { selectableItemLabel(value) } -> std::convertible_to<std::string>;
};

/// One item for each of `cases`, in order.
template <SelectableItemLabelProvider Value>
std::vector<SelectableElement> labelledItems(const std::vector<Value>& cases) {
    std::vector<SelectableElement> items;
    for (const Value& value : cases)
        items.push_back(SelectableItem<Value>{.value = value, .label = selectableItemLabel(value)});
    return items;
}

/// The menu of an enumeration, as in `SelectableItemsProvider<ZQStepSequencerLength>::selectableItems(config)`. There
/// is one for each of the step sequencer's enumerations.
template <Enumeration Value>
struct SelectableItemsProvider {
    static std::vector<SelectableElement> selectableItems(const ZQStepSequencerConfig& config);
};

template <>
struct SelectableItemsProvider<ZQStepSequencerPitchSource> {
    /// Only the sources that `context` offers.
    static std::vector<SelectableElement> selectableItems(const ZQStepSequencerPitchSourceProvider& context);
};

struct StepSequencerSelectableMidiChannel {
    /// From the host's lowest channel to its highest.
    static std::vector<SelectableItem<Int>> selectableItems();
};

struct StepSequencerSelectableArticulationID {
    static std::vector<SelectableItem<std::uint8_t>> selectableItems();
};

} // namespace zq
