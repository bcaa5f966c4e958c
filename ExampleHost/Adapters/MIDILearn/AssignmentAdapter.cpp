/*
 * Turns one stored assignment into the names, kinds and values the library displays, and carries
 * edits back. Reads look the assignment up by id through stored() each time, so they follow
 * changes made elsewhere. Two lookups find the parameter: the reached one serves texts that depend
 * on the current value range, while the described one also searches other tracks, so that names
 * survive when the parameter is out of reach. Writes go through the surface's assignment list.
 */
#include "ExampleHost/Adapters/MIDILearn/AssignmentAdapter.h"

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceController.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq::example {

// Falls back to a default assignment that lives as long as the program, so callers can use the
// reference without a null check after a deletion.
const Assignment& AssignmentAdapter::stored() const {
    static const Assignment deleted;
    const Assignment* assignment = surface_->assignments.find(id_);
    return assignment ? *assignment : deleted;
}

const MixerParameter* AssignmentAdapter::describedParameter() const {
    const MixerParameter* parameter = reachedParameter();
    const MixerParameterID* id = stored().parameterID();
    // Takes the first track that has the parameter. If tracks 2 and 5 both have it, track 2
    // describes it. Without a parameter id the loop does not start.
    for (Int track = 0; id && !parameter && track < std::ssize(surface_->mixer.strips()); ++track)
        parameter = surface_->mixer.parameter(track, *id);
    return parameter;
}

std::string AssignmentAdapter::pinnedTrackName() const {
    const MixerStrip* strip = elementAt(surface_->mixer.strips(), stored().pinnedTrack.value_or(-1));
    return strip ? strip->name : "";
}

std::string AssignmentAdapter::parameterName() const {
    if (const HostCommandID* command = stored().command()) {
        // A command missing from the table still gets a readable name: id 57 would show as
        // "Command 57".
        const auto known = std::ranges::find(mixerCommands, *command, &MixerCommand::id);
        return known != mixerCommands.end() ? known->name : "Command " + std::to_string(*command);
    }
    const MixerParameter* parameter = describedParameter();
    return parameter ? parameter->name : "";
}

std::string AssignmentAdapter::parameterName2() const {
    const MixerParameter* parameter = describedParameter();
    return parameter ? parameter->plugin : "";
}

// Track numbers count from one here, so the track at index 2 reads "Track 3", followed by its
// name.
std::string AssignmentAdapter::additionalInfo() const {
    return isPinnedToTrack() ? "Track " + std::to_string(resultingTrackNumber()) + " • " + pinnedTrackName() : "";
}

AssignClass AssignmentAdapter::assignmentClass() const {
    return stored().command() ? AssignClass::keyCommand : AssignClass::none;
}

AssignParameterKind AssignmentAdapter::parameterKind() const {
    if (stored().command())
        return AssignParameterKind::keyCommand;
    const MixerParameter* parameter = describedParameter();
    return parameter && parameter->isSwitch() ? AssignParameterKind::onOff : AssignParameterKind::continuous;
}

AssignTrackType AssignmentAdapter::trackType() const {
    if (!stored().parameterID())
        return AssignTrackType::none;
    return isPinnedToTrack() ? AssignTrackType::pinnedToTrack : AssignTrackType::selectedTrack;
}

std::string AssignmentAdapter::fullInPortString() const {
    const MIDIPortInfo* port = surface_->port(stored().port);
    return port ? port->fullName : "Any MIDI Port";
}

std::string AssignmentAdapter::gameControllerButton() const {
    return control().kind == DeviceControl::Kind::gameButton ? control().longName() : "";
}

std::int16_t AssignmentAdapter::resolution() const {
    return useLocalResolution() ? stored().localResolution : surface_->globalResolution;
}

// Changes the value that resolution() reads. Without a local resolution this is the global one, so
// other assignments that use it change too.
void AssignmentAdapter::setResolution(std::int16_t steps) {
    surface_->assignments.edit(id_, [&](Assignment& assignment) {
        (assignment.useLocalResolution ? assignment.localResolution : surface_->globalResolution) = steps;
    });
}

std::string AssignmentAdapter::paramMinUnitString() const {
    const MixerParameter* parameter = reachedParameter();
    return parameter ? parameter->unit : "";
}

bool AssignmentAdapter::paramIsDiscrete() const {
    const MixerParameter* parameter = describedParameter();
    return parameter && parameter->isDiscrete();
}

// Without a parameter the loop ends at once and the receiver is not called.
void AssignmentAdapter::iterateDiscreteValues(const DiscreteValueReceiver& receiver) const {
    const MixerParameter* parameter = describedParameter();
    for (Int index = 0; parameter && index < std::ssize(parameter->choices); ++index)
        receiver(*elementAt(parameter->choices, index), parameter->unit, parameter->positionOfChoice(index));
}

std::string AssignmentAdapter::textAt(float position) const {
    const MixerParameter* parameter = reachedParameter();
    return parameter ? parameter->textAt(position) : "";
}

// Text that the parameter cannot turn into a position leaves the old value in place, as does a
// parameter out of reach.
void AssignmentAdapter::writeText(float Assignment::*end, const std::string& text) {
    const MixerParameter* parameter = reachedParameter();
    if (const auto position = parameter ? parameter->positionOfText(text) : std::nullopt)
        write(end, *position);
}

void AssignmentAdapter::pin(std::optional<Int> track) {
    // The write comes before the notification, so that observers who read the track type in
    // response see the new one.
    write(&Assignment::pinnedTrack, track);
    NotificationCenter::defaultCenter().post(assignmentTrackTypeDidChangeNotification);
}

} // namespace zq::example
