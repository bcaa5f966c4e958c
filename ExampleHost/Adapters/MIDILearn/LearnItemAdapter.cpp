/*
 * Words an assignment for a row of the panel and identifies what it controls. Names and reach come
 * from the assignment adapter, tracks and the awaited input from the surface. Assignments without
 * a target or control give empty labels or a null object.
 */
#include "ExampleHost/Adapters/MIDILearn/LearnItemAdapter.h"

#include "ZQApplication/Platform/Text.h"

namespace zq::example {

// Name and type are left out, so a renamed or unreachable target still matches. Another kind of
// identifier fails the cast and is unequal.
bool TouchedTarget::isEqual(const CSTouchedParamIdentifier& other) const {
    const auto* touched = dynamic_cast<const TouchedTarget*>(&other);
    return touched && touched->target == target && touched->track == track;
}

TouchedParamID LearnItemAdapter::touchedParamIdentifier() const {
    using enum CSTouchedParamIdentifier::AssignmentType;
    const Assignment& stored = assignment_->stored();
    if (!stored.target)
        return std::make_shared<CSTouchedParamIdentifierNullObject>();

    auto touched = std::make_shared<TouchedTarget>();
    touched->target = *stored.target;
    touched->name = assignment_->parameterName();
    if (stored.command()) {
        touched->type = keyCommand;
    } else {
        touched->track = surface_->track(stored);
        // Being out of reach wins over the plugin test, since a plugin name may come from another
        // track. Commands skip this and keep track 0, so equal commands match on any track.
        touched->type = assignment_->isOutOfReach() ? unresolved : isBoundToPlugin() ? plugin : track;
    }
    return touched;
}

CSLearnOrvidControlLabel LearnItemAdapter::orvidControlLabel() const {
    const Assignment& stored = assignment_->stored();
    if (!stored.target)
        return {};
    if (stored.command())
        return {"Keyboard Shortcut", {}, assignment_->parameterName()};

    // Dropping empty parts avoids a stray separator: "Bass" and "EQ" give "Bass • EQ", while an
    // unpinned assignment gives just "EQ".
    std::vector<std::string> place{assignment_->pinnedTrackName(), assignment_->parameterName2()};
    std::erase(place, "");
    return {stored.pinnedTrack ? "Project Specific Track" : "Focused Track", joined(place, " • "),
            assignment_->parameterName()};
}

CSLearnDeviceControl LearnItemAdapter::deviceControl() const {
    const Assignment& stored = assignment_->stored();
    if (!stored.control)
        return {};
    // A name given to the control replaces the channel and message text.
    if (!stored.controlName.empty())
        return {stored.controlName};
    return {stored.control->channelName() + ", " + stored.control->shortName()};
}

LearningInput LearnItemAdapter::learningInput() const {
    // Stands for no awaited input, since the interface has to return a value.
    constexpr LearningInput neither{-1};
    return surface_->assignments.awaitedInput().value_or(neither);
}

} // namespace zq::example
