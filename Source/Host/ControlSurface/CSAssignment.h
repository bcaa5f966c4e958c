#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"
#include "ZQApplication/Platform/Numeric.h"

#include <functional>

namespace zq {

/// A message from a controller, described for the user.
class CSIncomingMIDIMessage {
public:
    virtual ~CSIncomingMIDIMessage() = default;

    /// The message in short, as in "CC 74".
    virtual std::string messageString() const = 0;
    virtual std::string messageStringLong() const = 0;
    virtual std::string channelString() const = 0;
    /// The name of the port that it arrives on.
    virtual std::string fullInPortString() const = 0;
    virtual bool isValidPort(TMidiPortIndex port) const = 0;
};

/// Binds one incoming message to one parameter or key command of the host. Writes take effect at once.
class CSAssignment : public CSIncomingMIDIMessage {
public:
    using DiscreteValueReceiver = std::function<void(const std::string& text, const std::string& unit, float value)>;

    /// The parameter or the control has yet to be learned.
    virtual bool isIncomplete() const = 0;

    // The parameter

    virtual std::string parameterName() const = 0;
    /// Whatever owns the parameter, such as its plug-in; may be empty.
    virtual std::string parameterName2() const = 0;
    /// Describes the track that the assignment is pinned to.
    virtual std::string additionalInfo() const = 0;
    virtual AssignClass assignmentClass() const = 0;
    virtual AssignParameterKind parameterKind() const = 0;

    // The track

    virtual AssignTrackType trackType() const = 0;
    virtual Int resultingTrackNumber() const = 0;
    virtual bool isPinnedToTrack() const = 0;
    virtual bool canBePinnedToTrack() const = 0;
    virtual void setTrackTypeSelectedTrack() = 0;
    virtual void setTrackTypePinnedToTrack() = 0;

    // The control

    /// What the user calls the control; empty until they name it.
    virtual std::string controlName() const = 0;
    virtual void setControlName(const std::string&) = 0;
    virtual TMidiPortIndex MIDIInput() const = 0;
    virtual void setMIDIInput(TMidiPortIndex) = 0;
    virtual bool isMIDIInputAvailable() const = 0;
    /// The status byte, with the channel in its low four bits.
    virtual std::uint16_t midiStatus() const = 0;
    /// The bytes of the message that changes the value.
    virtual std::string valueChange() const = 0;
    virtual std::string shortValueChange() const = 0;
    /// The message carries a value.
    virtual bool valueChangeHasLo7() const = 0;
    /// The value has 14 bits.
    virtual bool valueChangeHasHi7() const = 0;
    /// The bytes of the message that tells of a touch or release.
    virtual std::string touchRelease() const = 0;
    /// Empty unless the control is a button of a game controller.
    virtual std::string gameControllerButton() const = 0;
    virtual bool isFeedbackPossible() const = 0;
    virtual AssignFeedbackType feedbackType() const = 0;
    virtual void setFeedbackType(AssignFeedbackType) = 0;

    // From incoming value to parameter value

    virtual AssignValueMode valueMode() const = 0;
    virtual void setValueMode(AssignValueMode) = 0;
    virtual AssignValueFormat valueFormat() const = 0;
    virtual void setValueFormat(AssignValueFormat) = 0;
    virtual std::uint8_t minMIDIValue() const = 0;
    virtual void setMinMIDIValue(std::uint8_t) = 0;
    virtual std::uint8_t maxMIDIValue() const = 0;
    virtual void setMaxMIDIValue(std::uint8_t) = 0;
    virtual bool minMaxOnly() const = 0;
    virtual float multiply() const = 0;
    virtual void setMultiply(float) = 0;
    virtual bool multiplyToMax() const = 0;
    virtual void setMultiplyToMax(bool) = 0;
    virtual bool useLocalResolution() const = 0;
    virtual void setUseLocalResolution(bool) = 0;
    /// In steps across the range.
    virtual std::int16_t resolution() const = 0;
    virtual void setResolution(std::int16_t) = 0;
    virtual bool hasKeyRepeat() const = 0;
    virtual void setHasKeyRepeat(bool) = 0;
    virtual std::uint8_t flipGroup() const = 0;
    virtual bool isExclusive() const = 0;

    // The range of the parameter

    /// From 0 to 1, like `paramMax()`, which may be the smaller of the two.
    virtual float paramMin() const = 0;
    virtual void setParamMin(float) = 0;
    virtual float paramMax() const = 0;
    virtual void setParamMax(float) = 0;
    /// In the parameter's own units. The host parses what is set and ignores what it cannot read.
    virtual std::string paramMinValueString() const = 0;
    virtual void setParamMinValueString(const std::string&) = 0;
    virtual std::string paramMaxValueString() const = 0;
    virtual void setParamMaxValueString(const std::string&) = 0;
    virtual std::string paramMinUnitString() const = 0;
    virtual std::string paramMaxUnitString() const = 0;
    virtual bool paramIsDiscrete() const = 0;
    /// Calls `receiver` for each value of a discrete parameter, in order, before it returns.
    virtual void iterateDiscreteValues(const DiscreteValueReceiver& receiver) const = 0;
};

} // namespace zq
