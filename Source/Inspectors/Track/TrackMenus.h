#pragma once

#include "ZQApplication/Host/Track/MIDIToHostMenuController.h"
#include "ZQApplication/Host/Track/ZQMultiTrackInspectorManagerInterface.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorMenuEnumerators.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterUnit.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SelectableElement.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {

/// Builds the menus of the track inspector from what the host answers at the time.
class TrackMenus {
public:
    using Items = std::vector<SelectableElement>;

    TrackMenus(std::shared_ptr<const ZQMultiTrackInspectorManagerInterface> multiTrackManager,
               std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController,
               std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController,
               TrackInspectorMenuEnumerators menuEnumerators);

    Items defaultRegionTypeItems() const;
    Items freezeModeItems() const;
    Items stretchModeItems() const;
    /// The steps of a stretch setting, valued by position. Given a unit, they are spoken with it.
    Items selectableItems(TTrackParamID trackParameter, const std::optional<ParameterUnit>& unit) const;
    Items midiInPortItems() const;
    Items externalMidiOutPortItems() const;
    Items channelItems(TTrackParamID trackParameter) const;
    Items midiToHostItems() const;
    SelectableElement selectedMidiToHostItem() const;
    Items midiToHostRecordingModeItems() const;
    Items delayModeItems() const;

private:
    Items portItems(TTrackParamID trackParameter) const;
    std::optional<std::string> spokenStep(const std::string& text, const ParameterUnit& unit) const;

    std::string defaultRegionTypeMIDI_ =
        localized("MIDI", "MIDI label in Default Region Type popup in Track Inspector");
    std::string defaultRegionTypePattern_ =
        localized("Pattern", "Pattern label in Default Region Type popup in Track Inspector");
    std::string defaultRegionTypeCorvel_ =
        localized("Corvel", "Corvel label in Default Region Type popup in Track Inspector");
    std::string defaultRegionTypeSelect_ =
        localized("Select", "Select label in Default Region Type popup in Track Inspector");
    std::string midiPortBluetoothMIDIDevices_ =
        localized("Bluetooth MIDI Devices…", "Last entry of the MIDI port menus in Track Inspector");
    std::string inifinity_ = localized("infinity", "Spoken for a setting that has no limit");
    std::string delayLabel_ = localized("Delay", "Label of the delay in Track Inspector");
    std::string delayModeTicks_ = localized("Delay in Ticks", "Entry of the delay unit menu in Track Inspector");
    std::string delayModeTicksAXValue_ = localized("ticks", "Spoken for the delay unit in Track Inspector");
    std::string delayModeMilliseconds_ =
        localized("Delay in Milliseconds", "Entry of the delay unit menu in Track Inspector");
    std::string delayModeMillisecondsAXValue_ =
        localized("milliseconds", "Spoken for the delay unit in Track Inspector");

    std::shared_ptr<const ZQMultiTrackInspectorManagerInterface> multiTrackManager_;
    std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController_;
    std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController_;
    TrackInspectorMenuEnumerators menuEnumerators_;
};

/// Whether stretching is on in a mode that the host has chosen.
bool stretchesAutomatically(const ZQMultiTrackInspectorManagerInterface& tracks);

/// A whole number, optionally signed, or a decimal one with a point or the locale's separator: "4", "-12", "0.25".
/// Blanks, exponents and anything else make it no number: " 4 ", "1e3", "inf".
bool readsAsPlainNumber(std::string_view text);

} // namespace zq
