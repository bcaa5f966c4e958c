/*
 * Routes what the user touches and what the controllers send either into learning or on to the
 * mixer, and reports parameter values back. When learning is off or paused, receive passes a
 * message to carryOut, which offers it to the whole list, so one control can move several targets.
 * For a held control that repeats, carryOut schedules itself again on the main queue. Changes of
 * the document, the focus or the assignment settings lead to sendFeedback, which goes through the
 * whole list each time.
 */
#include "ExampleHost/Document/MIDILearn/ControlSurface.h"

namespace zq::example {
namespace {

// A press acts at once, then again after 400, and from there at steps of 80: at 0, 400, 480, 560.
constexpr Duration keyRepeatDelay{400};
constexpr Duration keyRepeatInterval{80};

} // namespace

ControlSurface::ControlSurface(std::shared_ptr<UndoHistory> history) : mixer(std::move(history)) {
    feedbackSources_.push_back(mixer.document.didChange.connect([this](ChangeCause) { sendFeedback(); }));
    // Assignments without a pinned track now read another strip, so their controllers have another
    // value to show.
    feedbackSources_.push_back(mixer.focusDidChange.connect([this] { sendFeedback(); }));
    feedbackSources_.push_back(assignments.settingsDidChange.connect([this] { sendFeedback(); }));
}

bool ControlSurface::isPortAvailable(TMidiPortIndex index) const {
    return index == anyMIDIPort || (port(index) && port(index)->isActive);
}

void ControlSurface::setPortConnected(TMidiPortIndex index, bool isConnected) {
    // Ports are numbered from 1 and the vector from 0, so port 2 is element 1.
    if (MIDIPortInfo* changed = elementAt(ports_, index - 1)) {
        changed->isActive = isConnected;
        // The release of a held button would never arrive.
        keyRepeat_.cancel();
        portsDidChange.send();
    }
}

const MixerParameter* ControlSurface::parameter(const Assignment& assignment) const {
    const MixerParameterID* id = assignment.parameterID();
    return id ? mixer.parameter(track(assignment), *id) : nullptr;
}

void ControlSurface::touch(Int track, MixerParameterID parameter) {
    // The focus moves whether or not anything is learned.
    mixer.focus(track);
    if (isListening())
        assignments.learnTarget(parameter, prefersFocusedTrack ? std::nullopt : std::optional(track));
}

void ControlSurface::invoke(HostCommandID command) {
    if (isListening())
        assignments.learnTarget(command, std::nullopt);
    else
        mixer.perform(command);
}

void ControlSurface::receive(const DeviceMessage& message) {
    if (!isPortAvailable(message.port))
        return;
    // Any further message from the held control ends the pending repeat before it is handled, be
    // it a release or a new press.
    if (message.control == heldControl_)
        keyRepeat_.cancel();
    didReceiveMessage.send();

    if (!isListening())
        carryOut(message, false);
    else if (message.control.kind != DeviceControl::Kind::note || !ignoresNotesWhileLearning)
        assignments.learnControl(message.control, message.port);
}

void ControlSurface::carryOut(const DeviceMessage& message, bool isRepeat) {
    const UndoGroup group(*mixer.document.history());
    // A copy, since those who hear of the mixer's changes may edit the list.
    for (const Assignment& assignment : std::vector(assignments.all())) {
        // On a repeat, assignments of the same control that do not repeat are passed over; they
        // had their turn at the press.
        if (!assignment.answers(message) || (isRepeat && !assignment.repeats()))
            continue;
        // Looked up anew in each round, since a command performed in an earlier one may have moved
        // the focus.
        if (const MixerParameter* moved = parameter(assignment)) {
            const int resolution = assignment.useLocalResolution ? assignment.localResolution : globalResolution;
            mixer.move(track(assignment), *assignment.parameterID(),
                       assignment.positionAfter(message.value, *moved, resolution));
        } else if (assignment.command() && assignment.isTriggeredBy(message.value)) {
            mixer.perform(*assignment.command());
        }
        // A value of 0, as from a release, does not start a repeat.
        if (assignment.repeats() && message.value > 0) {
            heldControl_ = message.control;
            // The message is copied once more for the call, because carryOut assigns keyRepeat_
            // again, which may release this closure while its message is still being read.
            keyRepeat_ = mainQueue().postAfter(isRepeat ? keyRepeatInterval : keyRepeatDelay,
                                               [this, message] { carryOut(DeviceMessage(message), true); });
        }
    }
}

void ControlSurface::sendFeedback() const {
    for (const Assignment& assignment : assignments.all()) {
        const MixerParameter* source = parameter(assignment);
        // Commands, and parameters that the track lacks, have no source and send nothing.
        if (source && assignment.control && assignment.feedbackType != AssignFeedbackType::none &&
            isPortAvailable(assignment.port))
            feedback.send({assignment.port, *assignment.control, assignment.feedbackValue(source->position)});
    }
}

} // namespace zq::example
