/*
 * Sets up the store for one assignment, passes on changes of its menus, and can announce each
 * update. A missing assignment is replaced by a null object, so the mappers always have one to
 * call.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentInteractor.h"

#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"
#include "ZQApplication/MIDILearn/Engine/AssignmentMappings.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentParameterID.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"

namespace zq {

MIDILearnAssignmentInteractor::MIDILearnAssignmentInteractor(
    Uuid recentItemId, std::shared_ptr<CSAssignment> assignment,
    std::shared_ptr<CSLearnRecentAssignments> recentAssignments,
    std::shared_ptr<CSControlSurfaceController> controlSurfaceController, bool sendDebugInfo)
    : recentItemId_(std::move(recentItemId)),
      assignment_(orNullObject(std::move(assignment))),
      recentAssignments_(std::move(recentAssignments)),
      controlSurfaceController_(std::move(controlSurfaceController)),
      sendDebugInfo_(sendDebugInfo) {
    autoUpdate = true;
    // Runs last, as the mappers take their own copies of `assignment_` and the controller, which
    // must be initialized by then.
    addAssignmentMappers(*this, assignment_, controlSurfaceController_);
}

void MIDILearnAssignmentInteractor::discreteValuesDidChange() {
    // Both ends of the range list the same discrete values, so their menus become outdated
    // together.
    setMenuItemsNeedUpdate(MIDILearnAssignmentParameterID::paramMinDiscreteValue);
    setMenuItemsNeedUpdate(MIDILearnAssignmentParameterID::paramMaxDiscreteValue);
}

void MIDILearnAssignmentInteractor::midiInputPortsDidChange() {
    setMenuItemsNeedUpdate(MIDILearnAssignmentParameterID::midiControllerPort);
}

void MIDILearnAssignmentInteractor::update() {
    // Taken first, as the update may close the page and with it destroy the store.
    const auto announcedId = sendDebugInfo_ ? std::optional(recentItemId_) : std::nullopt;
    DefaultParameterStore::update();
    // Uses only the local copy, since members may no longer exist here. The notification goes out
    // after the update, never before it.
    if (announcedId)
        postAssignmentDidUpdate(*announcedId);
}

} // namespace zq
