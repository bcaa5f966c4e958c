#pragma once

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceFactory.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentInteractorMessageCollectorDelegate.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq {

/// The parameter store behind the pages of one assignment, with a mapper for each `MIDILearnAssignmentParameterID`.
/// It keeps no values, and updates after every edit because one setting changes how others read.
class MIDILearnAssignmentInteractor final : public DefaultParameterStore,
                                            public MIDILearnAssignmentInteractorMessageCollectorDelegate {
public:
    MIDILearnAssignmentInteractor(Uuid recentItemId, std::shared_ptr<CSAssignment> assignment,
                                  std::shared_ptr<CSLearnRecentAssignments> recentAssignments,
                                  std::shared_ptr<CSControlSurfaceController> controlSurfaceController,
                                  bool sendDebugInfo);

    void setNeedsUpdate() override { DefaultParameterStore::setNeedsUpdate(); }
    void discreteValuesDidChange() override;
    void midiInputPortsDidChange() override;
    void update() override;

private:
    const Uuid recentItemId_;
    const std::shared_ptr<CSAssignment> assignment_;
    const std::shared_ptr<CSLearnRecentAssignments> recentAssignments_;
    const std::shared_ptr<CSControlSurfaceController> controlSurfaceController_;
    const bool sendDebugInfo_;
};

} // namespace zq
