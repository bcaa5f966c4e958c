#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zq {

class CSLearnItem;

/// The host posts this when an assignment has been pinned to a track or released from it.
inline constexpr std::string_view assignmentTrackTypeDidChangeNotification = "CSAssignmentTrackTypeDidChange";

/// Hears of the host's learning while the panel is open. The host may call it from inside any request.
class CSControlSurfaceControllerDelegate {
public:
    virtual ~CSControlSurfaceControllerDelegate() = default;

    /// The user touched another parameter.
    virtual void orvidControlDidChange() = 0;
    virtual void assignmentsDidChange() = 0;
    virtual void incomingMIDIMessageDidChange() = 0;
    virtual void learnModeDidChange() = 0;
    virtual void recentListDidChange() = 0;
    /// Another item became the current one.
    virtual void recentItemDidChange(const CSLearnItem& item) = 0;
};

/// The host's engine that learns assignments.
class CSControlSurfaceController {
public:
    virtual ~CSControlSurfaceController() = default;

    virtual void startMIDILearn() = 0;
    virtual void endMIDILearn() = 0;
    /// Starts learning a new assignment.
    virtual void insertEmptyLearningAssignment() = 0;
    virtual bool isMIDILearnOn() const = 0;
    /// As if the user had touched the command.
    virtual void sendKeyCommandForLearning(HostCommandID command) = 0;

    virtual void midiLearnPanelWasOpened(std::weak_ptr<CSControlSurfaceControllerDelegate> delegate) = 0;
    virtual void midiLearnPanelWasClosed() = 0;
    /// Updates are off while an assignment is being edited, so that trying a control does not change the list.
    virtual void enableMidiLearnUpdate() = 0;
    virtual void disableMidiLearnUpdate() = 0;

    virtual void deleteAllAssignments() = 0;
    /// Leaves the assignments that apply to every project.
    virtual void deleteAllProjectAssignments() = 0;
    virtual void deleteAllLearnedAssignments() = 0;

    virtual bool prefIgnoreNoteEvents() const = 0;
    virtual void setPrefIgnoreNoteEvents(bool ignores) = 0;
    virtual bool prefPreferFocusedTrack() const = 0;
    virtual void setPrefPreferFocusedTrack(bool prefers) = 0;

    virtual std::vector<MIDIPortInfo> MIDIInPorts() const = 0;
};

} // namespace zq
