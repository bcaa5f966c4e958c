/*
 * Keeps the assignments and fills in their two halves as targets and controls are touched. Learned
 * input enters through learnTarget and learnControl, which drop what is no news and leave the
 * writing to learnHalf. Steps that change the list or the learning state end in moveOn, which
 * stores the current id and the awaited half together, tidies the list and then sends the signals.
 * Between calls the current assignment is kept as an id, since inserting at the front or erasing
 * moves the elements.
 */
#include "ExampleHost/Document/MIDILearn/AssignmentList.h"

namespace zq::example {
namespace {

// An assignment with neither half asks for orvidControl first; deviceControl is asked for once a
// target is there.
std::optional<LearningInput> missingHalf(const Assignment& assignment) {
    if (assignment.isComplete())
        return std::nullopt;
    return assignment.target ? LearningInput::deviceControl : LearningInput::orvidControl;
}

} // namespace

const Assignment* AssignmentList::find(const Uuid& id) const {
    const auto found = std::ranges::find(assignments_, id, &Assignment::id);
    return found != assignments_.end() ? &*found : nullptr;
}

void AssignmentList::edit(const Uuid& id, const std::function<void(Assignment&)>& change) {
    if (Assignment* assignment = findMutable(id)) {
        change(*assignment);
        settingsDidChange.send();
    }
}

void AssignmentList::nameControl(const Uuid& id, const std::string& name) {
    // Going through edit means that an unknown id changes nothing, and that settingsDidChange is
    // sent once however many assignments take the name.
    edit(id, [&](const Assignment& named) {
        for (Assignment& assignment : assignments_) {
            if (assignment.control == named.control && assignment.port == named.port)
                assignment.controlName = name;
        }
    });
}

void AssignmentList::removeIf(const std::function<bool(const Assignment&)>& isRemoved) {
    std::erase_if(assignments_, isRemoved);
    // If the current assignment was removed, learning goes on with an empty one. Otherwise the
    // state is passed on as it was, so that the list is still tidied and announced.
    if (current_ && !find(*current_))
        learnNew();
    else
        moveOn(current_, awaitedInput_);
}

void AssignmentList::clearListing() {
    for (Assignment& assignment : assignments_)
        assignment.isListed = false;
    // Complete assignments stay, only hidden. The incomplete ones are now hidden too, so tidy
    // erases them on the way.
    moveOn({}, {});
}

void AssignmentList::saveListing() {
    savedListing_.clear();
    for (const Assignment& assignment : assignments_) {
        if (assignment.isListed && assignment.isComplete())
            savedListing_.insert(assignment.id);
    }
}

void AssignmentList::restoreListing() {
    // What was added since the listing was saved is hidden as well, and saved ids whose
    // assignments are gone match nothing.
    for (Assignment& assignment : assignments_)
        assignment.isListed = savedListing_.contains(assignment.id);
    moveOn({}, {});
}

void AssignmentList::learnNew() {
    // An empty assignment at the front is used again, so asking repeatedly does not pile up blank
    // rows.
    if (assignments_.empty() || !assignments_.front().isEmpty())
        assignments_.emplace(assignments_.begin());
    moveOn(assignments_.front().id, LearningInput::orvidControl);
}

void AssignmentList::learn(const Uuid& id, std::optional<LearningInput> input) {
    const Assignment* assignment = find(id);
    // Without an input, asking for the assignment that is already current does nothing, so the
    // half it waits for is not reset.
    if (assignment && (input || !isLearning(id)))
        moveOn(id, input.value_or(missingHalf(*assignment).value_or(LearningInput::deviceControl)));
}

void AssignmentList::stopLearning() {
    moveOn({}, {});
}

void AssignmentList::learnTarget(AssignmentTarget target, std::optional<Int> pinnedTrack) {
    const Assignment* current = current_ ? find(*current_) : nullptr;
    if (!current)
        return;
    // Touching the same target again counts only if a target was asked for. With volume just
    // learned and nothing awaited, more touches of volume are dropped, while a touch of pan goes
    // on to start another assignment.
    const bool isNews = current->target != target || current->pinnedTrack != pinnedTrack;
    if (!isNews && awaitedInput_ != LearningInput::orvidControl)
        return;
    // Listeners hear this while the list still holds the old target.
    targetWasLearned.send();
    learnHalf(LearningInput::orvidControl, [&](Assignment& assignment) {
        assignment.target = target;
        assignment.pinnedTrack = pinnedTrack;
    });
}

void AssignmentList::learnControl(const DeviceControl& control, TMidiPortIndex port) {
    const auto hasControl = [&](const Assignment& other) { return other.control == control && other.port == port; };
    const Assignment* current = current_ ? find(*current_) : nullptr;
    if (!current || (hasControl(*current) && awaitedInput_ != LearningInput::deviceControl))
        return;
    const auto namesake = std::ranges::find_if(assignments_, hasControl);
    // A control keeps its name when it is assigned again. The name is copied because learnHalf may
    // insert an assignment, which invalidates the iterator.
    const std::string name = namesake != assignments_.end() ? namesake->controlName : "";
    learnHalf(LearningInput::deviceControl, [&](Assignment& assignment) {
        assignment.control = control;
        assignment.port = port;
        assignment.controlName = name;
    });
}

void AssignmentList::learnHalf(LearningInput half, const std::function<void(Assignment&)>& write) {
    // Both callers have checked that the current assignment exists, so the result is used
    // unchecked.
    Assignment* assignment = findMutable(*current_);
    if (assignment->isComplete() && awaitedInput_ != half)
        assignment = &*assignments_.emplace(assignments_.begin());
    write(*assignment);
    // This has to follow the write, since the settings are chosen to suit the control.
    assignment->resetValueSettings();
    moveOn(assignment->id, missingHalf(*assignment));
}

void AssignmentList::moveOn(std::optional<Uuid> id, std::optional<LearningInput> input) {
    const auto previous = std::exchange(current_, id);
    awaitedInput_ = input;
    // Tidying needs the new current id, because it spares an empty assignment that is being
    // learned.
    tidy();

    // Sent when learning starts or stops, not when it passes from one assignment to another.
    if (previous.has_value() != id.has_value())
        learnModeDidChange.send();
    listDidChange.send();
    if (id && id != previous)
        currentDidChange.send(*id);
}

void AssignmentList::tidy() {
    std::erase_if(assignments_, [](const Assignment& one) { return !one.isListed && !one.isComplete(); });
    // Hidden assignments do not count as rows. After clearing a list of three complete ones, all
    // three remain and an empty one is put before them.
    const bool hasRows =
        std::ranges::any_of(assignments_, [](const Assignment& one) { return one.isListed && !one.isEmpty(); });
    if (hasRows)
        std::erase_if(assignments_, [&](const Assignment& one) { return one.isEmpty() && !isLearning(one.id); });
    else if (std::ranges::none_of(assignments_, &Assignment::isEmpty))
        assignments_.emplace(assignments_.begin());
}

} // namespace zq::example
