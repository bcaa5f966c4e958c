/*
 * Connects the MIDI-learn panel to the control surface in both directions. The controller adapter
 * turns the panel's commands into calls on the assignment list, and passes the list's and the
 * surface's signals on to the panel's delegate. The other adapter answers queries about the list
 * and handles the actions on its rows. Neither keeps assignments of its own, so adapters made
 * separately over one surface agree. Signals reach the delegate while a panel is registered and
 * updates are not paused.
 */
#include "ExampleHost/Adapters/MIDILearn/ControlSurfaceFactory.h"

#include "ExampleHost/Adapters/MIDILearn/LearnItemAdapter.h"
#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"

namespace zq::example {
namespace {

using Delegate = CSControlSurfaceControllerDelegate;

class ControllerAdapter final : public CSControlSurfaceController {
public:
    // The slots hold a bare `this`, so their connections must not outlast the adapter; forwarding_
    // owns them for that reason.
    explicit ControllerAdapter(std::shared_ptr<ControlSurface> surface) : surface_(std::move(surface)) {
        forward(list().listDidChange, &Delegate::recentListDidChange);
        forward(list().settingsDidChange, &Delegate::assignmentsDidChange);
        forward(list().learnModeDidChange, &Delegate::learnModeDidChange);
        forward(list().targetWasLearned, &Delegate::orvidControlDidChange);
        forward(surface_->didReceiveMessage, &Delegate::incomingMIDIMessageDidChange);
        // Both decide which assignments are in reach.
        forward(surface_->portsDidChange, &Delegate::assignmentsDidChange);
        forward(surface_->mixer.focusDidChange, &Delegate::assignmentsDidChange);
        // Connected by hand because this signal carries an id, which forward() cannot pass on. The
        // item is a temporary made for the call, so a delegate must not keep its address.
        forwarding_.push_back(list().currentDidChange.connect([this](const Uuid& id) {
            if (const auto delegate = listeningDelegate())
                delegate->recentItemDidChange(LearnItemAdapter(surface_, id));
        }));
    }

    // Does nothing while learning is on, so that a second start does not add another new
    // assignment. insertEmptyLearningAssignment() leaves out this check on purpose, since it is
    // asked for a new one.
    void startMIDILearn() override {
        if (!isMIDILearnOn())
            list().learnNew();
    }
    void endMIDILearn() override { list().stopLearning(); }
    void insertEmptyLearningAssignment() override { list().learnNew(); }
    bool isMIDILearnOn() const override { return list().isLearning(); }
    // Learning has to be on before the target arrives. If it is already on, the command goes to
    // the learning under way. A command has no track, hence the empty second argument.
    void sendKeyCommandForLearning(HostCommandID command) override {
        startMIDILearn();
        list().learnTarget(command, std::nullopt);
    }

    void midiLearnPanelWasOpened(std::weak_ptr<Delegate> delegate) override { delegate_ = std::move(delegate); }
    void midiLearnPanelWasClosed() override {
        // Stopping comes before the reset, so that the delegate can still hear of changes this
        // causes.
        endMIDILearn();
        delegate_.reset();
    }
    // The flag lives in the surface, so a pause holds for whatever else reads it, not just for
    // this controller.
    void enableMidiLearnUpdate() override { surface_->isLearningPaused = false; }
    void disableMidiLearnUpdate() override { surface_->isLearningPaused = true; }

    void deleteAllAssignments() override {
        list().removeIf([](const Assignment&) { return true; });
    }
    // An assignment counts as part of the project when it is pinned to a track. Those that follow
    // the focused track stay.
    void deleteAllProjectAssignments() override {
        list().removeIf([](const Assignment& assignment) { return assignment.pinnedTrack.has_value(); });
    }
    /// This host has no other way to make one.
    void deleteAllLearnedAssignments() override { deleteAllAssignments(); }

    bool prefIgnoreNoteEvents() const override { return surface_->ignoresNotesWhileLearning; }
    void setPrefIgnoreNoteEvents(bool ignores) override { surface_->ignoresNotesWhileLearning = ignores; }
    bool prefPreferFocusedTrack() const override { return surface_->prefersFocusedTrack; }
    void setPrefPreferFocusedTrack(bool prefers) override { surface_->prefersFocusedTrack = prefers; }

    std::vector<MIDIPortInfo> MIDIInPorts() const override { return surface_->ports(); }

private:
    AssignmentList& list() const { return surface_->assignments; }

    /// The list asks for what it has missed when it is shown again.
    std::shared_ptr<Delegate> listeningDelegate() const {
        // Signals that arrive during a pause are dropped, not queued. Locking the weak pointer
        // also keeps the delegate alive until the callback returns, even if the callback closes
        // the panel.
        return surface_->isLearningPaused ? nullptr : delegate_.lock();
    }

    // Takes a pointer to a delegate method, so one function serves each signal without arguments.
    // The delegate is looked up when the signal fires, which is why connecting works before a
    // panel has opened.
    void forward(const Signal<>& change, void (Delegate::*callback)()) {
        forwarding_.push_back(change.connect([this, callback] {
            if (const auto delegate = listeningDelegate())
                std::invoke(callback, *delegate);
        }));
    }

    std::shared_ptr<ControlSurface> surface_;
    std::weak_ptr<Delegate> delegate_;
    // Declared last and so destroyed first, while the surface and the delegate pointer used by the
    // slots still exist.
    Subscriptions forwarding_;
};

// Serves two interfaces from one list; the factory makes a separate object for each.
class RecentAssignmentsAdapter final : public CSLearnRecentAssignments, public CSTouchedParamIdentifierListProvider {
public:
    explicit RecentAssignmentsAdapter(std::shared_ptr<ControlSurface> surface) : surface_(std::move(surface)) {}

    // Makes new items at each call, in the order of the list. Two calls give different objects for
    // the same assignment, so compare them by id and not by address.
    std::vector<std::shared_ptr<CSLearnItem>> items() const override {
        std::vector<std::shared_ptr<CSLearnItem>> items;
        for (const Assignment& assignment : list().all()) {
            if (assignment.isListed)
                items.push_back(std::make_shared<LearnItemAdapter>(surface_, assignment.id));
        }
        return items;
    }

    // Does not return null. An unknown id and an assignment with nothing in it both get the null
    // object, so callers need no check.
    std::shared_ptr<CSAssignment> assignmentForId(const Uuid& id) const override {
        const Assignment* assignment = list().find(id);
        if (!assignment || assignment->isEmpty())
            return std::make_shared<CSAssignmentNullObject>();
        return std::make_shared<AssignmentAdapter>(surface_, id);
    }

    void learnAssignmentOfRecentItemWithId(const Uuid& id) override { list().learn(id); }
    void select(LearningInput input, const Uuid& itemId) override { list().learn(itemId, input); }
    // At most the assignment with this id goes; an unknown id matches nothing and leaves the list
    // as it is.
    void deleteItemWithId(const Uuid& id) override {
        list().removeIf([&](const Assignment& assignment) { return assignment.id == id; });
    }
    void clear() override { list().clearListing(); }
    void restore() override { list().restoreListing(); }
    void save() override { list().saveListing(); }

    // Goes by completeness and not by isListed, so it also covers assignments that items() leaves
    // out.
    std::vector<TouchedParamID> touchedParamIdentifiersForAllAssignments() const override {
        std::vector<TouchedParamID> identifiers;
        for (const Assignment& assignment : list().all()) {
            if (assignment.isComplete())
                identifiers.push_back(LearnItemAdapter(surface_, assignment.id).touchedParamIdentifier());
        }
        return identifiers;
    }

private:
    AssignmentList& list() const { return surface_->assignments; }

    std::shared_ptr<ControlSurface> surface_;
};

} // namespace

// Each controller has a delegate of its own, while learning state and preferences are shared
// through the surface.
std::shared_ptr<CSControlSurfaceController> ControlSurfaceFactory::createControlSurfaceController() {
    return std::make_shared<ControllerAdapter>(surface_);
}

std::shared_ptr<CSLearnRecentAssignments> ControlSurfaceFactory::recentAssignments() {
    return std::make_shared<RecentAssignmentsAdapter>(surface_);
}

std::shared_ptr<CSTouchedParamIdentifierListProvider> ControlSurfaceFactory::touchedParamIdentifierListProvider() {
    return std::make_shared<RecentAssignmentsAdapter>(surface_);
}

std::shared_ptr<CSIncomingMIDIMessageHistory> ControlSurfaceFactory::midiMessageHistory() {
    return std::make_shared<CSIncomingMIDIMessageHistory>();
}

} // namespace zq::example
