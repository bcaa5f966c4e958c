#pragma once

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceController.h"
#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"

namespace zq {

/// The host's record of incoming messages. The panel never reads it, but keeps it alive.
class CSIncomingMIDIMessageHistory {
public:
    virtual ~CSIncomingMIDIMessageHistory() = default;
};

/// What a host implements to get the MIDI-learn panel. Each operation is asked once, in this order, and none answers
/// null. Everything is called on the main thread.
class CSControlSurfaceFactory {
public:
    virtual ~CSControlSurfaceFactory() = default;

    virtual std::shared_ptr<CSControlSurfaceController> createControlSurfaceController() = 0;
    virtual std::shared_ptr<CSLearnRecentAssignments> recentAssignments() = 0;
    virtual std::shared_ptr<CSTouchedParamIdentifierListProvider> touchedParamIdentifierListProvider() = 0;
    virtual std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory() = 0;
};

} // namespace zq
