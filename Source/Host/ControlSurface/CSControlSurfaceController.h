#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zq {

class CSLearnItem;

/// The host posts this when an assignment has been pinned to a track or released from it.
inline constexpr std::string_view assignmentTrackTypeDidChangeNotification = "CSAssignmentTrackTypeDidChange";

/// Hears of the host's learning while the panel is open. The host may call it at any time, from inside a request too.
///
/// A list change (`recentListDidChange` or `assignmentsDidChange`) that comes from inside one of these requests updates
/// the panel's learning state from `isMIDILearnOn`, but the refresh of the list that it asks for is dropped:
/// - Start and Stop Learning: `startMIDILearn`, `endMIDILearn`, `insertEmptyLearningAssignment`, and
///   `learnAssignmentOfRecentItemWithId` when the button learns the current row;
/// - opening the panel: `restore` and `midiLearnPanelWasOpened`;
/// - the deletes: `deleteItemWithId`, `deleteAllAssignments`, `deleteAllProjectAssignments` and
///   `deleteAllLearnedAssignments`.
/// The panel reads the list itself once the request returns, except after `startMIDILearn`, which Start Learning sends
/// only while the list is empty: an item added from inside that call stays unseen until the panel next reads the list,
/// as on the next list change from outside a request. So keep an empty item in a list that has nothing else to show.
/// The panel shows its guidance in that item's place, and Start Learning learns into it.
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
