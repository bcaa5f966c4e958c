#pragma once

#include "ZQApplication/Host/Track/TrackMessageCollectorDelegate.h"
#include "ZQApplication/Inspectors/Framework/InspectorInteractor.h"
#include "ZQApplication/Inspectors/Track/TrackMenus.h"
#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/Inspectors/Track/ZQTrackManagerStateProvider.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "ZQApplication/Platform/Command.h"

namespace zq {

/// The parameter store of the track inspector: one mapper for each `TrackParameterID`, over the selected tracks.
/// It reads the host only after a message has marked it, or `setNeedsUpdate()` has.
class TrackInspectorInteractor final : public InspectorInteractor, public TrackMessageCollectorDelegate {
public:
    TrackInspectorInteractor(
        std::shared_ptr<ZQMultiTrackInspectorManagerInterface> multiTrackManager,
        std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController,
        std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController,
        TrackInspectorMenuEnumerators menuEnumerators);

    void update() override;
    /// Lists the MIDI inputs again, and publishes them at once.
    void refreshMIDIInPortMenu();

    void tracksDidChange() override { setNeedsUpdate(); }
    void midiInPortsDidChange() override { refreshMIDIInPortMenu(); }

    /// Run by the last entry of the port menus; may be null.
    std::shared_ptr<Command> openBluetoothMIDIDeviceSettingsCommand;

private:
    using Manager = ZQMultiTrackInspectorManagerInterface;
    using Creator = ParameterMappingCreator<std::shared_ptr<Manager>, ZQTrackManagerStateProvider, TrackParameterID>;

    Creator creator();
    void setup();
    void setupGeneralParameters(const Creator& map);
    void setupOndraParameters(const Creator& map);
    void setupMIDIParameters(const Creator& map);
    void setupDelayParameter();
    void setupMoreParameters(const Creator& map);

    template <class... Arguments>
    SelectableItemsQuery menu(TrackMenus::Items (TrackMenus::*items)(Arguments...) const,
                              std::decay_t<Arguments>... arguments) const;
    Query whenTypeIs(TTrackInspectorTrackType type) const;
    Query whenPlayingMidi() const;
    Query whenAlgorithmIs(TStretchTrackMode mode) const;
    bool isStretching() const;
    bool isPitchModeChosenByHand() const;
    bool hostDelaysInMilliseconds() const;

    std::shared_ptr<Manager> multiTrackManager_;
    TrackMenus menus_;
    /// As of the last update, so that all rows agree on it.
    TTrackInspectorTrackType trackType_{};
    bool mapsDelayInMilliseconds_ = false;
};

} // namespace zq
