#pragma once

#include "ZQApplication/Host/Track/TrackTypes.h"
#include "ZQApplication/Host/ZQCommonMenuItemProtocol.h"

namespace zq {

/// Lists where inside the host the selected tracks can take MIDI from.
class MIDIToHostMenuController {
public:
    virtual ~MIDIToHostMenuController() = default;

    /// The root of the menu. A leaf's action calls `handler` with its connection and does nothing else.
    virtual std::shared_ptr<const ZQCommonMenuItemProtocol>
    commonMenuWithActionHandler(std::function<void(MidiToHostConnection)> handler) const = 0;
    /// What the closed control shows.
    virtual std::string shortNameForConnection(MidiToHostConnection connection) const = 0;
};

/// Lists what a track with such a connection can record.
class MIDIToHostRecordingModeMenuController {
public:
    virtual ~MIDIToHostRecordingModeMenuController() = default;

    /// The root of the menu. A leaf's action calls `handler` with its mode and does nothing else.
    virtual std::shared_ptr<const ZQCommonMenuItemProtocol>
    commonMenuForRecordingModeWithActionHandler(std::function<void(MidiToHostRecordingMode)> handler) const = 0;
};

} // namespace zq
