#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"
#include "ZQApplication/Host/ControlSurface/CSControlSurfaceFactory.h"

namespace zq::example {

/// Offers a `ControlSurface` to the MIDI-learn panel. What it makes keeps the surface alive.
class ControlSurfaceFactory final : public CSControlSurfaceFactory {
public:
    explicit ControlSurfaceFactory(std::shared_ptr<ControlSurface> surface) : surface_(std::move(surface)) {}

    std::shared_ptr<CSControlSurfaceController> createControlSurfaceController() override;
    std::shared_ptr<CSLearnRecentAssignments> recentAssignments() override;
    std::shared_ptr<CSTouchedParamIdentifierListProvider> touchedParamIdentifierListProvider() override;
    std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory() override;

private:
    std::shared_ptr<ControlSurface> surface_;
};

} // namespace zq::example
