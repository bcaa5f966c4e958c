#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Inspectors/Chord/ChordStateProviders.h"
#include "ZQApplication/Inspectors/Chord/ChordStore.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

inline constexpr auto chordInspectorDidUpdateNotification = "ChordInspectorDidUpdateNotification";

/// The store behind the chord inspector and the chord popover. It is the harmony manager's delegate while it lives,
/// and never leaves MIDI input running when it is hidden or destroyed. The notification centre must outlive it.
class ChordInspectorInteractor final : public ChordStore, public ZQMultiHarmonyManagerDelegate {
public:
    /// With a `multiChordGroupManager`, which may be null, count, colour, loop, position and length are the groups'.
    ChordInspectorInteractor(std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
                             std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
                             std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter,
                             NotificationCenter& notificationCenter);
    ~ChordInspectorInteractor() override;

    void update() override;
    void disableUpdates() override;
    /// Posts its notification even while it is hidden, so that the hierarchy learns of chords that come and go.
    void chordsDidChange() override;
    Int itemCount() const override;

    std::string midiInputActionLabel() const;

private:
    using Creator = ParameterMappingCreator<std::shared_ptr<ZQMultiHarmonyManager>,
                                            ZQMultiHarmonyManagerMixedAndDisabledStateProvider, ChordParameterID>;

    void mapChordParameters(const Creator& map);
    void mapChordTypeParameters(const Creator& map);
    void mapExtensionParameters(const Creator& map);
    void mapGroupParameters();
    void mapGroupParametersWithoutGroupManager(const Creator& map);

    void refreshOptions();
    /// An option that the host does not report is off.
    TDialogChordOptionWithStatus statusOf(TDialogChordOption option) const;
    Query whileChordIsSet() const;
    void stopMidiInput();

    std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager_;
    std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager_;
    std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter_;
    NotificationCenter& notificationCenter_;
    bool chordIsSet_ = true;
    Int updateCount_;
    std::map<TDialogChordOption, TDialogChordOptionWithStatus> optionsWithStatus_;
};

} // namespace zq
