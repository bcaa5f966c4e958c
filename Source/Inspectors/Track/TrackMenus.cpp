/*
 * Builds the items of the track inspector's menus, partly from fixed texts and partly from what
 * the host reports. Host data arrives in several forms: enumerators, lists of value texts, menu
 * entries, and menus whose actions report their value to a handler. Each method turns one of these
 * into `Items`. The methods are const and keep no results, so every call reflects the host's state
 * at that moment.
 */
#include "ZQApplication/Inspectors/Track/TrackMenus.h"

#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/EnumeratedItems.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ZQCommonMenuToSelectableItemConverter.h"
#include "ZQApplication/Platform/NumberFormat.h"

#include <algorithm>

namespace zq {

namespace {

using Items = TrackMenus::Items;
using NumberItem = SelectableItem<std::int32_t>;

/// `makeMenu` takes the handler that the menu's actions report their value to.
template <class Value>
Items convertedItems(auto makeMenu) {
    // The host is free to keep the handler.
    const auto converter = std::make_shared<ZQCommonMenuToSelectableItemConverter<Value>>();
    // The handler writes into the same converter that processes the menu, which is how the value
    // of an action reaches its item. Capturing the shared pointer by value keeps the converter
    // alive for as long as the handler exists.
    return converter->convert(makeMenu([converter](Value value) { converter->value = value; }));
}

} // namespace

// The automatic setting counts only while stretching is switched on.
bool stretchesAutomatically(const ZQMultiTrackInspectorManagerInterface& tracks) {
    return tracks.alternativeOndraControlOnOff() && tracks.alternativeOndraControlIsAutomatic();
}

TrackMenus::TrackMenus(
    std::shared_ptr<const ZQMultiTrackInspectorManagerInterface> multiTrackManager,
    std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController,
    std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController,
    TrackInspectorMenuEnumerators menuEnumerators)
    : multiTrackManager_(std::move(multiTrackManager)),
      midiToHostMenuController_(std::move(midiToHostMenuController)),
      midiToHostRecordingModeMenuController_(std::move(midiToHostRecordingModeMenuController)),
      menuEnumerators_(std::move(menuEnumerators)) {}

Items TrackMenus::defaultRegionTypeItems() const {
    Items items;
    // An undecided type matches none of the three real choices, so an extra item gives the control
    // a text to show. It stays out of the open menu because it cannot be chosen.
    if (multiTrackManager_->defaultRegionType() == undecidedDefaultRegionType) {
        items.push_back(NumberItem{.value = undecidedDefaultRegionType,
                                   .label = defaultRegionTypeSelect_,
                                   .accessibilityIdentifier = "Select",
                                   .displayInMenu = false});
    }
    // These numbers are the host's values, not positions, so the items may be reordered but not
    // renumbered.
    items.push_back(NumberItem{.value = 0, .label = defaultRegionTypeMIDI_});
    items.push_back(NumberItem{.value = 1, .label = defaultRegionTypePattern_});
    items.push_back(NumberItem{.value = 2, .label = defaultRegionTypeCorvel_});
    return items;
}

Items TrackMenus::freezeModeItems() const {
    // `enumeratedItems` returns a query; the second pair of parentheses runs it at once.
    return enumeratedItems(menuEnumerators_.freezeMode)();
}

Items TrackMenus::stretchModeItems() const {
    using enum TStretchTrackMode;
    using Item = SelectableItem<TStretchTrackMode>;

    // Kept as a typed vector at first, because the search below has to read each item's value and
    // label.
    std::vector<Item> modes;
    menuEnumerators_.stretchMode->enumerate(
        [&](const std::string& text, TStretchTrackMode mode, const std::string& identifier) {
            // `automatic` gets its own item below, labeled with the mode it stands for.
            if (mode != automatic && mode != off && mode != pitch)
                modes.push_back({.value = mode, .label = text, .accessibilityIdentifier = identifier});
        });

    // With modes A and B and B currently in use, the result is "Auto - B", A, B. If the current
    // mode is one of those filtered out above, the search fails and no automatic item is added.
    // The new label is composed before the insertion, which invalidates `chosen`.
    if (stretchesAutomatically(*multiTrackManager_)) {
        const TStretchTrackMode current = multiTrackManager_->alternativeOndraControlMode();
        const auto chosen =
            std::find_if(modes.begin(), modes.end(), [&](const Item& item) { return item.value == current; });
        // The parameter then reads `off`, which no item has, so the control shows whichever item comes first.
        if (chosen != modes.end())
            modes.insert(modes.begin(),
                         {.value = automatic, .label = "Auto - " + chosen->label, .displayInMenu = false});
    }
    return {modes.begin(), modes.end()};
}

// An item's value is its index in the host's list: the texts "1", "2", "inf" get 0, 1 and 2. The
// size is read before the item is added. Skipping a text would therefore shift the values of all
// that follow. Without a unit, no spoken value is set.
Items TrackMenus::selectableItems(TTrackParamID trackParameter, const std::optional<ParameterUnit>& unit) const {
    const TrackParameterInfo info = multiTrackManager_->infoForTrackParameter(trackParameter);
    Items items;
    for (const std::string& text : info.values) {
        items.push_back(NumberItem{.value = saturate<std::int32_t>(items.size()),
                                   .label = text,
                                   .accessibilityValue = unit ? spokenStep(text, *unit) : std::nullopt});
    }
    return items;
}

// Adds the unit only to texts that are numbers, so "-6" is spoken with its unit, while a word such
// as "off" yields no value of its own. Text and unit are joined with nothing in between.
std::optional<std::string> TrackMenus::spokenStep(const std::string& text, const ParameterUnit& unit) const {
    if (text == "inf")
        return inifinity_;
    return readsAsPlainNumber(text) ? std::optional(text + unit.labels.narrel) : std::nullopt;
}

// Accepts one optional sign, then digits with at most one decimal separator. "-0.5" loses its sign
// and splits into "0" and "5", which passes; ".5" and "5." pass too. An empty text, a lone sign
// and a lone separator fail.
bool readsAsPlainNumber(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    // True for an empty part as well, which is why the callers check the length separately.
    const auto areDigits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char character) { return character >= '0' && character <= '9'; });
    };
    // The point is tried before the local separator, and the first one found decides. Where the
    // comma is the separator, "1,5" passes in the second round, but "1.000,5" splits at the point
    // and fails on "000,5".
    for (const std::string& separator : {std::string("."), decimalSeparator()}) {
        if (const auto at = text.find(separator); !separator.empty() && at != std::string_view::npos) {
            const auto whole = text.substr(0, at);
            const auto fraction = text.substr(at + separator.size());
            return areDigits(whole) && areDigits(fraction) && whole.size() + fraction.size() > 0;
        }
    }
    return !text.empty() && areDigits(text);
}

Items TrackMenus::midiInPortItems() const {
    return portItems(TTrackParamID::midiInPort);
}

Items TrackMenus::externalMidiOutPortItems() const {
    return portItems(TTrackParamID::externalMidiOutPort);
}

// The Bluetooth entry is present even if the host lists no ports. It carries the ID of an action
// instead of a value, so it is no port that could be selected, and it sits in a group of its own
// after the ports.
Items TrackMenus::portItems(TTrackParamID trackParameter) const {
    Items items;
    for (const ZQParameterMenuEntry& entry : multiTrackManager_->menuEntriesForParamID(trackParameter))
        items.push_back(NumberItem{.value = entry.value.as<std::int32_t>(), .label = entry.title});

    const SelectableActionItem bluetooth{
        .label = midiPortBluetoothMIDIDevices_,
        .actionParameterID = rawValue(TrackParameterID::openBluetoothMIDIDeviceSettings),
        .accessibilityIdentifier = "Bluetooth MIDI Devices",
    };
    items.push_back(SelectableItemGroup{.children = {bluetooth}});
    return items;
}

// Unlike the port lists, passes on the host's accessibility identifiers and adds no action at the
// end.
Items TrackMenus::channelItems(TTrackParamID trackParameter) const {
    Items items;
    for (const ZQParameterMenuEntry& entry : multiTrackManager_->menuEntriesForParamID(trackParameter)) {
        items.push_back(NumberItem{.value = entry.value.as<std::int32_t>(),
                                   .label = entry.title,
                                   .accessibilityIdentifier = entry.accessibilityIdentifier});
    }
    return items;
}

Items TrackMenus::midiToHostItems() const {
    return convertedItems<MidiToHostConnection>(
        [this](auto handler) { return midiToHostMenuController_->commonMenuWithActionHandler(handler); });
}

// Built directly from the current connection rather than searched for in the menu, so that the
// closed control can show the host's short name.
SelectableElement TrackMenus::selectedMidiToHostItem() const {
    const MidiToHostConnection connection = multiTrackManager_->MIDIToHost();
    return SelectableItem<MidiToHostConnection>{.value = connection,
                                                .label = midiToHostMenuController_->shortNameForConnection(connection)};
}

Items TrackMenus::midiToHostRecordingModeItems() const {
    return convertedItems<MidiToHostRecordingMode>([this](auto handler) {
        return midiToHostRecordingModeMenuController_->commonMenuForRecordingModeWithActionHandler(handler);
    });
}

// Both items share `labelWhenSelected`, so the closed control reads the same for either unit, and
// only the open menu names the units. The accessibility values still tell them apart.
Items TrackMenus::delayModeItems() const {
    using Item = SelectableItem<ZQTrackDelayMode>;
    return {
        Item{.value = ZQTrackDelayMode::ticks,
             .label = delayModeTicks_,
             .labelWhenSelected = delayLabel_,
             .accessibilityValue = delayModeTicksAXValue_},
        Item{.value = ZQTrackDelayMode::milliseconds,
             .label = delayModeMilliseconds_,
             .labelWhenSelected = delayLabel_,
             .accessibilityValue = delayModeMillisecondsAXValue_},
    };
}

} // namespace zq
