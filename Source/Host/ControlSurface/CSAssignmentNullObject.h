/*
 * Provides a do-nothing assignment and the helper that puts it in place of a null pointer, so that
 * code holding an assignment can call it without checking first. The object has no state: setters
 * discard their argument, and getters give the same answer before and after a write. Most answers
 * are empty, false or zero, but the port checks and `isIncomplete` answer true.
 */
#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignment.h"

#include <memory>

namespace zq {

/// Stands for a missing assignment: it is incomplete, answers empty values and ignores writes.
class CSAssignmentNullObject : public CSAssignment {
public:
    std::string messageString() const override { return {}; }
    std::string messageStringLong() const override { return {}; }
    std::string channelString() const override { return {}; }
    std::string fullInPortString() const override { return {}; }
    // True for every port, unlike the other yes-or-no answers about the control, so a missing
    // assignment is not reported as having an invalid port. `isMIDIInputAvailable` agrees with it.
    bool isValidPort(TMidiPortIndex) const override { return true; }

    bool isIncomplete() const override { return true; }
    std::string parameterName() const override { return {}; }
    std::string parameterName2() const override { return {}; }
    std::string additionalInfo() const override { return {}; }
    // The empty braces value-initialise the result, here and in the getters below, so an
    // enumeration yields its zero value whether or not an enumerator has that value.
    AssignClass assignmentClass() const override { return {}; }
    AssignParameterKind parameterKind() const override { return {}; }
    AssignTrackType trackType() const override { return {}; }
    Int resultingTrackNumber() const override { return {}; }
    bool isPinnedToTrack() const override { return false; }
    bool canBePinnedToTrack() const override { return false; }
    void setTrackTypeSelectedTrack() override {}
    void setTrackTypePinnedToTrack() override {}
    std::string controlName() const override { return {}; }
    void setControlName(const std::string&) override {}
    TMidiPortIndex MIDIInput() const override { return {}; }
    void setMIDIInput(TMidiPortIndex) override {}
    bool isMIDIInputAvailable() const override { return true; }
    std::uint16_t midiStatus() const override { return {}; }
    std::string valueChange() const override { return {}; }
    std::string shortValueChange() const override { return {}; }
    bool valueChangeHasLo7() const override { return false; }
    bool valueChangeHasHi7() const override { return false; }
    std::string touchRelease() const override { return {}; }
    std::string gameControllerButton() const override { return {}; }
    bool isFeedbackPossible() const override { return false; }
    AssignFeedbackType feedbackType() const override { return {}; }
    void setFeedbackType(AssignFeedbackType) override {}
    AssignValueMode valueMode() const override { return {}; }
    void setValueMode(AssignValueMode) override {}
    AssignValueFormat valueFormat() const override { return {}; }
    void setValueFormat(AssignValueFormat) override {}
    std::uint8_t minMIDIValue() const override { return {}; }
    void setMinMIDIValue(std::uint8_t) override {}
    std::uint8_t maxMIDIValue() const override { return {}; }
    void setMaxMIDIValue(std::uint8_t) override {}
    bool minMaxOnly() const override { return false; }
    // This is 0 and not a neutral factor of 1, so a value scaled by it collapses to 0.
    float multiply() const override { return {}; }
    void setMultiply(float) override {}
    bool multiplyToMax() const override { return false; }
    void setMultiplyToMax(bool) override {}
    bool useLocalResolution() const override { return false; }
    void setUseLocalResolution(bool) override {}
    // Zero steps, so a caller that divides by the resolution has to rule this out first.
    std::int16_t resolution() const override { return {}; }
    void setResolution(std::int16_t) override {}
    bool hasKeyRepeat() const override { return false; }
    void setHasKeyRepeat(bool) override {}
    std::uint8_t flipGroup() const override { return {}; }
    bool isExclusive() const override { return false; }
    float paramMin() const override { return {}; }
    void setParamMin(float) override {}
    // Equal to `paramMin()`, which leaves a range of zero width; mapping a value back through it
    // would divide by zero.
    float paramMax() const override { return {}; }
    void setParamMax(float) override {}
    std::string paramMinValueString() const override { return {}; }
    void setParamMinValueString(const std::string&) override {}
    std::string paramMaxValueString() const override { return {}; }
    void setParamMaxValueString(const std::string&) override {}
    std::string paramMinUnitString() const override { return {}; }
    std::string paramMaxUnitString() const override { return {}; }
    bool paramIsDiscrete() const override { return false; }
    // Never calls the receiver, in keeping with `paramIsDiscrete()` being false. Whatever a caller
    // collects through it stays empty.
    void iterateDiscreteValues(const DiscreteValueReceiver&) const override {}
};

/// Takes a null pointer from the host for the null object that it means.
inline std::shared_ptr<CSAssignment> orNullObject(std::shared_ptr<CSAssignment> assignment) {
    // The result is never null. Each null argument gets a new object, so two results that stand
    // for nothing still differ as pointers; `isIncomplete()` does not single them out either,
    // since a real assignment can be incomplete too.
    return assignment ? std::move(assignment) : std::make_shared<CSAssignmentNullObject>();
}

} // namespace zq
