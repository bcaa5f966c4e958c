#pragma once

#include "ExampleHost/Document/MidiDevices.h"
#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Track/ZQMultiTrackManagerResources.h"
#include "ZQApplication/Platform/Command.h"

namespace zq::example {

/// Supplies the track inspectors of one song.
struct SongTracks {
    /// For one more inspector, which gets a message collector of its own.
    ZQMultiTrackManagerResources resources() const;

    std::shared_ptr<SongDocument> document;
    std::shared_ptr<MidiDevices> devices = std::make_shared<MidiDevices>();
    /// For the last entry of the port menus; may be null.
    std::shared_ptr<Command> showBluetoothMidiDevicesCommand;
};

} // namespace zq::example
