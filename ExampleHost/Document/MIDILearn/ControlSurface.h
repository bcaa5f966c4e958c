#pragma once

#include "ExampleHost/Document/MIDILearn/AssignmentList.h"
#include "ZQApplication/Platform/MainQueue.h"

namespace zq::example {

/// Sits between the controllers and the mixer. What is touched or received is either learned or carried out.
class ControlSurface {
public:
    explicit ControlSurface(std::shared_ptr<UndoHistory> history);
    ControlSurface(const ControlSurface&) = delete;

    Mixer mixer;
    AssignmentList assignments;

    bool ignoresNotesWhileLearning = false;
    bool prefersFocusedTrack = true;
    std::int16_t globalResolution = 128;
    /// While an assignment is being edited its control can be tried out, although learning is on.
    bool isLearningPaused = false;

    const std::vector<MIDIPortInfo>& ports() const { return ports_; }
    /// Null for `anyMIDIPort`.
    const MIDIPortInfo* port(TMidiPortIndex index) const { return elementAt(ports_, index - 1); }
    bool isPortAvailable(TMidiPortIndex index) const;
    void setPortConnected(TMidiPortIndex index, bool isConnected);
    Signal<> portsDidChange;

    /// The track that the assignment acts on now.
    Int track(const Assignment& assignment) const { return assignment.pinnedTrack.value_or(mixer.focusedTrack()); }
    /// Null for a command, and when that track lacks the parameter.
    const MixerParameter* parameter(const Assignment& assignment) const;

    /// The user took hold of a parameter, which also focuses its track.
    void touch(Int track, MixerParameterID parameter);
    /// The user chose a command.
    void invoke(HostCommandID command);
    void receive(const DeviceMessage& message);

    Signal<> didReceiveMessage;
    /// Carries parameter values back to the controllers whose assignments ask for them.
    Signal<DeviceMessage> feedback;

private:
    bool isListening() const { return assignments.isLearning() && !isLearningPaused; }
    void carryOut(const DeviceMessage& message, bool isRepeat);
    void sendFeedback() const;

    std::vector<MIDIPortInfo> ports_{{1, true, "Studio Keys"}, {2, true, "Fader Box"}};
    std::optional<DeviceControl> heldControl_;
    Subscription keyRepeat_;
    Subscriptions feedbackSources_;
};

} // namespace zq::example
