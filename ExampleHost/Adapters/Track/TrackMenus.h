#pragma once

#include "ExampleHost/Document/MidiDevices.h"
#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Host/Track/MIDIToHostMenuController.h"
#include "ZQApplication/Host/Track/ZQMultiTrackInspectorManagerInterface.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorMenuEnumerators.h"

namespace zq::example {

TrackInspectorMenuEnumerators trackMenuEnumerators();

/// The steps of a stretch setting.
std::vector<std::string> stretchSettingSteps(TTrackParamID setting);

/// The choices of a port or a channel.
std::vector<ZQParameterMenuEntry> midiMenuEntries(TTrackParamID id, const MidiDevices& devices);

/// Offers the other tracks that play MIDI as sources, each at two points of its signal path.
class InternalMidiMenus final : public MIDIToHostMenuController, public MIDIToHostRecordingModeMenuController {
public:
    explicit InternalMidiMenus(std::shared_ptr<const SongDocument> document) : document_(std::move(document)) {}

    std::shared_ptr<const ZQCommonMenuItemProtocol>
    commonMenuWithActionHandler(std::function<void(MidiToHostConnection)> handler) const override;
    std::string shortNameForConnection(MidiToHostConnection connection) const override;
    std::shared_ptr<const ZQCommonMenuItemProtocol>
    commonMenuForRecordingModeWithActionHandler(std::function<void(MidiToHostRecordingMode)> handler) const override;

private:
    std::shared_ptr<const SongDocument> document_;
};

} // namespace zq::example
