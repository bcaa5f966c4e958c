#pragma once

#include "ExampleHost/Document/MIDILearn/DeviceControl.h"
#include "ExampleHost/Document/MIDILearn/Mixer.h"
#include "ZQApplication/Platform/Uuid.h"

#include <variant>

namespace zq::example {

/// A parameter of a channel strip, or a command.
using AssignmentTarget = std::variant<MixerParameterID, HostCommandID>;

/// Which control moves which target, and how. Either half is missing until it has been learned.
struct Assignment {
    Uuid id = Uuid::create();

    std::optional<AssignmentTarget> target;
    /// Without one the assignment follows the focused track.
    std::optional<Int> pinnedTrack;

    std::optional<DeviceControl> control;
    TMidiPortIndex port = anyMIDIPort;
    std::string controlName;
    AssignFeedbackType feedbackType = AssignFeedbackType::none;

    AssignValueMode mode = AssignValueMode::scaled;
    AssignValueFormat format = AssignValueFormat::unsignedValue;
    std::uint8_t minMIDIValue = 0;
    std::uint8_t maxMIDIValue = 127;
    float multiply = 1;
    bool multiplyToMax = false;
    bool hasKeyRepeat = false;
    bool useLocalResolution = false;
    std::int16_t localResolution = 128;
    float paramMin = 0;
    float paramMax = 1;

    /// The user may clear the panel's list; the assignments then go on working unseen.
    bool isListed = true;

    bool isEmpty() const { return !target && !control; }
    bool isComplete() const { return target && control; }
    const MixerParameterID* parameterID() const { return target ? std::get_if<MixerParameterID>(&*target) : nullptr; }
    const HostCommandID* command() const { return target ? std::get_if<HostCommandID>(&*target) : nullptr; }

    /// Starts over with the settings that suit the control.
    void resetValueSettings();

    bool answers(const DeviceMessage& message) const;
    /// For a value that it answers: whether its command is performed, or where its parameter goes.
    bool isTriggeredBy(int value) const;
    float positionAfter(int value, const MixerParameter& parameter, int resolution) const;
    /// Whether holding the control down does the same again and again.
    bool repeats() const;
    /// The value that would bring the parameter to `position`, for the controller to show.
    int feedbackValue(float position) const;
};

} // namespace zq::example
