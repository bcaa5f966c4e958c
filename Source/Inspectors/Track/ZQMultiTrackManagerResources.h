#pragma once

#include "ZQApplication/Host/MessageCollector.h"
#include "ZQApplication/Host/Track/MIDIToHostMenuController.h"
#include "ZQApplication/Host/Track/TrackMessageCollectorDelegate.h"
#include "ZQApplication/Host/Track/ZQMultiTrackInspectorManagerInterface.h"

namespace zq {

/// What the host hands over to have one track inspector built. Every field must be filled.
struct ZQMultiTrackManagerResources {
    std::shared_ptr<ZQMultiTrackInspectorManagerInterface> manager;
    std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController;
    std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController;
    /// Asked to deliver its messages before each update. It serves this one inspector.
    std::shared_ptr<MessageCollector> messageCollector;
    /// Called once, while the inspector is built. The delegate may be gone at any time after that.
    std::function<void(std::weak_ptr<TrackMessageCollectorDelegate>)> setTrackMessageCollectorDelegate;
};

} // namespace zq
