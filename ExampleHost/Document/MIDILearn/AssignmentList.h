#pragma once

#include "ExampleHost/Document/MIDILearn/Assignment.h"
#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"

#include <set>

namespace zq::example {

/// All assignments, newest first, and the state machine that learns them.
///
/// While learning, one assignment is current and waits for one of its halves. Once it is complete, touching something
/// else starts the next. A list with nothing else to show holds one empty assignment, for the panel's guidance.
class AssignmentList {
public:
    AssignmentList() { tidy(); }

    const std::vector<Assignment>& all() const { return assignments_; }
    /// Null when there is none. Valid until the next change.
    const Assignment* find(const Uuid& id) const;

    void edit(const Uuid& id, const std::function<void(Assignment&)>& change);
    /// Names the control in every assignment that has the same message and port.
    void nameControl(const Uuid& id, const std::string& name);
    void removeIf(const std::function<bool(const Assignment&)>& isRemoved);

    void clearListing();
    void saveListing();
    void restoreListing();

    bool isLearning() const { return current_.has_value(); }
    bool isLearning(const Uuid& id) const { return current_ == id; }
    /// Absent when the current assignment has just been completed.
    std::optional<LearningInput> awaitedInput() const { return awaitedInput_; }

    void learnNew();
    /// Without an input it waits for the half that is missing, or else for another control.
    void learn(const Uuid& id, std::optional<LearningInput> input = {});
    void stopLearning();

    /// These do nothing unless it is learning.
    void learnTarget(AssignmentTarget target, std::optional<Int> pinnedTrack);
    void learnControl(const DeviceControl& control, TMidiPortIndex port);

    /// Assignments came, went or got a half, or learning moved on.
    Signal<> listDidChange;
    Signal<> settingsDidChange;
    Signal<> learnModeDidChange;
    Signal<> targetWasLearned;
    Signal<Uuid> currentDidChange;

private:
    Assignment* findMutable(const Uuid& id) { return const_cast<Assignment*>(find(id)); }
    /// Writes one half into the current assignment, or into a new one if that is complete and was not asked to change.
    void learnHalf(LearningInput half, const std::function<void(Assignment&)>& write);
    /// Makes `id` current, or stops learning, and announces whatever has changed.
    void moveOn(std::optional<Uuid> id, std::optional<LearningInput> input);
    void tidy();

    std::vector<Assignment> assignments_;
    std::set<Uuid> savedListing_;
    std::optional<Uuid> current_;
    std::optional<LearningInput> awaitedInput_;
};

} // namespace zq::example
