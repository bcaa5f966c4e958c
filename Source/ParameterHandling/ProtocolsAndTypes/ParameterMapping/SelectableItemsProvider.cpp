/*
 * Builds the menus of the step sequencer's enumerations by asking the current library for cases
 * and texts on every call, so nothing is cached here. Enumerations that the host lists as typed
 * cases go through `labelledItems`, which takes each text from a `selectableItemLabel` overload.
 * Lengths, playback speeds and playback modes arrive as plain integers instead, and `optionItems`
 * casts and labels them. The MIDI channel and articulation menus are number ranges made by
 * `numberedItems`.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectableItemsProvider.h"

#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"

namespace zq {

namespace {

using Elements = std::vector<SelectableElement>;
using Config = ZQStepSequencerConfig;

// Looked up again for each use rather than kept, so a change of the current library shows in the
// next menu that is built.
auto host() {
    return ZQStepSequencerLibrary::current();
}

/// A negative option names no case, and is left out.
template <Enumeration Value>
Elements optionItems(const ZQStepSequencerLibrary::Options& options, auto label) {
    Elements items;
    for (const Int option : options) {
        // The test is on the raw integer, because an enumeration with an unsigned underlying type
        // would turn -1 into a large positive case. Options {0, -1, 2} give two items, for 0 and
        // 2, and `label` is not called for -1.
        if (const auto value = static_cast<Value>(option); option >= 0)
            items.push_back(SelectableItem<Value>{.value = value, .label = label(value)});
    }
    return items;
}

// Both ends are included. A `lowest` above `highest` gives an empty list.
template <std::integral Value>
std::vector<SelectableItem<Value>> numberedItems(Value lowest, Value highest) {
    std::vector<SelectableItem<Value>> items;
    for (Value value = lowest; value <= highest; ++value) {
        // `std::to_string` promotes a `std::uint8_t` to int, so 65 reads "65" and not "A".
        items.push_back({.value = value, .label = std::to_string(value)});
        // Leaves before the increment can pass the type's maximum. With `std::uint8_t` and a
        // highest value of 255, the increment would wrap to 0 and the loop would not end.
        if (value == std::numeric_limits<Value>::max())
            break;
    }
    return items;
}

} // namespace

// This overload and those below satisfy `SelectableItemLabelProvider`, without which
// `labelledItems` does not accept the type.
std::string selectableItemLabel(ZQStepSequencerSwingNodeTiming value) {
    return host()->stepSequencerSwingTimingString(value);
}

std::string selectableItemLabel(ZQStepSequencerInterpolationType value) {
    return host()->stepSequencerInterpolationString(value);
}

std::string selectableItemLabel(ZQStepSequencerStepCondition value) {
    return host()->stepSequencerStepConditionString(value);
}

std::string selectableItemLabel(ZQStepSequencerValueRandomizationMode value) {
    return host()->stepSequencerValueRandomizationModeString(value);
}

std::string selectableItemLabel(ZQStepSequencerPitchSource value) {
    return host()->stepSequencerPitchSourceString(value);
}

// The primary template only declares `selectableItems`. An enumeration without its own
// specialization compiles but does not link.
template <>
Elements SelectableItemsProvider<ZQStepSequencerSwingNodeTiming>::selectableItems(const Config&) {
    return labelledItems(host()->allSwingNodeTimings());
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerInterpolationType>::selectableItems(const Config&) {
    return labelledItems(host()->allInterpolationTypes());
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerStepCondition>::selectableItems(const Config&) {
    return labelledItems(host()->allStepConditions());
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerValueRandomizationMode>::selectableItems(const Config&) {
    return labelledItems(host()->allValueRandomizationModes());
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerLength>::selectableItems(const Config&) {
    const auto label = [](auto length) { return host()->textForSequenceLength(length); };
    Elements groups;
    for (const auto& options : host()->advancedSequenceLengthOptions()) {
        // The group is complete before `push_back` grows the list, so `std::ssize(groups)` is the
        // section's index from 0: 0 for the first, 1 for the second. A section whose options are
        // all negative stays as an empty group and still takes up an index.
        groups.push_back(SelectableItemGroup{
            .header = host()->stepSequencerPatternLengthSectionTitle(std::ssize(groups)),
            .children = optionItems<ZQStepSequencerLength>(options, label),
        });
    }
    return groups;
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerPlaybackSpeed>::selectableItems(const Config& config) {
    const auto* clockConfig = ZQStepSequencerClockConfig::sharedInstance();
    // The host needs a clock configuration to list the speeds, so without one the menu is empty.
    if (!clockConfig)
        return {};
    const auto label = [&](auto speed) { return host()->textForPlaybackSpeed(speed, config); };
    Elements groups;
    for (const auto& options : host()->playbackSpeedOptions(config, *clockConfig))
        groups.push_back(SelectableItemGroup{.children = optionItems<ZQStepSequencerPlaybackSpeed>(options, label)});
    return groups;
}

template <>
Elements SelectableItemsProvider<ZQStepSequencerPlaybackMode>::selectableItems(const Config&) {
    return optionItems<ZQStepSequencerPlaybackMode>(host()->advancedPlaybackModeOptions(),
                                                    [](auto mode) { return host()->textForPlaybackMode(mode); });
}

// The header specializes the whole struct for this enumeration, so its member is defined without
// `template <>`.
Elements SelectableItemsProvider<ZQStepSequencerPitchSource>::selectableItems(
    const ZQStepSequencerPitchSourceProvider& context) {
    // `auto` makes this a copy, so erasing the disabled sources leaves the host's own list alone.
    auto sources = host()->allPitchSources();
    std::erase_if(sources, [&](auto source) { return !context.pitchSourceEnabled(source); });
    return labelledItems(sources);
}

std::vector<SelectableItem<Int>> StepSequencerSelectableMidiChannel::selectableItems() {
    return numberedItems(host()->inspectorMinMidiChannel(), host()->inspectorMaxMidiChannel());
}

std::vector<SelectableItem<std::uint8_t>> StepSequencerSelectableArticulationID::selectableItems() {
    // The type is spelled out because the literals would deduce int. The range ends at the type's
    // maximum, so the loop ends through its `break` after 256 items.
    return numberedItems<std::uint8_t>(0, 255);
}

} // namespace zq
