#pragma once

namespace zq {

/// Receives the track messages that the host's `MessageCollector` has gathered.
class TrackMessageCollectorDelegate {
public:
    virtual ~TrackMessageCollectorDelegate() = default;

    /// Other tracks are selected, or something about the selected ones has changed.
    virtual void tracksDidChange() = 0;
    /// A MIDI input has come or gone.
    virtual void midiInPortsDidChange() = 0;
};

} // namespace zq
