/*
 * Provides an assignment whose whole state is one plain struct, for tests that need to set up or
 * inspect settings directly. Getters read that struct at the moment of the call and setters write
 * straight into it, so a test can change a field behind the back of the code under test and see
 * what it makes of it. Descriptive texts such as the message name are fixed and do not follow the
 * settings.
 */
#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"

#include <vector>

namespace zq::test {

/// A knob on CC 74 that moves a volume, until a test says otherwise. It stores whatever is written.
struct FakeAssignment : CSAssignmentNullObject {
    // Tests fill this with designated initializers, which must follow the order of declaration, so
    // moving a field can stop them from compiling. A new field needs a default that keeps the
    // plain knob working.
    struct Settings {
        std::string parameterName = "Volume";
        std::string parameterName2;
        std::string additionalInfo = "Track 2";
        AssignClass assignmentClass{};
        AssignParameterKind parameterKind{};
        AssignTrackType trackType = AssignTrackType::selectedTrack;
        // The high four bits give the kind of message and the low four the channel, counted from
        // 0: 0xB0 is a control change on channel 1, 0xBF one on channel 16.
        std::uint16_t midiStatus = 0xB0;
        // Seven low bits alone give values from 0 to 127. With the high seven as well there are 14
        // bits, up to 16,383.
        bool valueChangeHasLo7 = true;
        bool valueChangeHasHi7{};
        bool isIncomplete{};
        bool isMIDIInputAvailable = true;
        std::string controlName;
        TMidiPortIndex MIDIInput{};
        AssignFeedbackType feedbackType{};
        AssignValueMode valueMode = AssignValueMode::scaled;
        AssignValueFormat valueFormat{};
        std::uint8_t minMIDIValue{};
        std::uint8_t maxMIDIValue = 127;
        // A float, so tests can also store NaN, infinity or fractions and see how they are
        // handled.
        float multiply = 1;
        bool multiplyToMax{};
        std::int16_t resolution = 128;
        // The range runs from 0 to 1. The minimum may lie above the maximum, which is how an
        // inverted range is stored.
        float paramMin{};
        float paramMax = 1;
        // The texts are independent of the numbers above: writing one does not change the other. A
        // test can therefore tell whether a range end was sent as text or as a number.
        std::string paramMinValueString = "-60";
        std::string paramMaxValueString = "6";
        // Pairs of label and value. A filled list is what makes the parameter count as discrete.
        std::vector<std::pair<std::string, float>> discreteValues;

        // Compares every field, including ones added later, so a test can prove that nothing was
        // touched. A NaN in a float field makes two copies unequal.
        bool operator==(const Settings&) const = default;
    } is;

    std::string parameterName() const override { return is.parameterName; }
    std::string parameterName2() const override { return is.parameterName2; }
    std::string additionalInfo() const override { return is.additionalInfo; }
    AssignClass assignmentClass() const override { return is.assignmentClass; }
    AssignParameterKind parameterKind() const override { return is.parameterKind; }
    AssignTrackType trackType() const override { return is.trackType; }
    std::uint16_t midiStatus() const override { return is.midiStatus; }
    bool valueChangeHasLo7() const override { return is.valueChangeHasLo7; }
    bool valueChangeHasHi7() const override { return is.valueChangeHasHi7; }
    bool isIncomplete() const override { return is.isIncomplete; }
    bool isMIDIInputAvailable() const override { return is.isMIDIInputAvailable; }
    std::string controlName() const override { return is.controlName; }
    // Like the other setters, this stores the value without checking or clamping, so limits seen
    // in a test come from the code under test. Settings without a setter here are changed through
    // the struct.
    void setControlName(const std::string& value) override { is.controlName = value; }
    TMidiPortIndex MIDIInput() const override { return is.MIDIInput; }
    void setMIDIInput(TMidiPortIndex value) override { is.MIDIInput = value; }
    AssignFeedbackType feedbackType() const override { return is.feedbackType; }
    void setFeedbackType(AssignFeedbackType value) override { is.feedbackType = value; }
    AssignValueMode valueMode() const override { return is.valueMode; }
    void setValueMode(AssignValueMode value) override { is.valueMode = value; }
    AssignValueFormat valueFormat() const override { return is.valueFormat; }
    void setValueFormat(AssignValueFormat value) override { is.valueFormat = value; }
    std::uint8_t minMIDIValue() const override { return is.minMIDIValue; }
    void setMinMIDIValue(std::uint8_t value) override { is.minMIDIValue = value; }
    std::uint8_t maxMIDIValue() const override { return is.maxMIDIValue; }
    void setMaxMIDIValue(std::uint8_t value) override { is.maxMIDIValue = value; }
    float multiply() const override { return is.multiply; }
    void setMultiply(float value) override { is.multiply = value; }
    bool multiplyToMax() const override { return is.multiplyToMax; }
    void setMultiplyToMax(bool value) override { is.multiplyToMax = value; }
    std::int16_t resolution() const override { return is.resolution; }
    void setResolution(std::int16_t value) override { is.resolution = value; }
    float paramMin() const override { return is.paramMin; }
    void setParamMin(float value) override { is.paramMin = value; }
    float paramMax() const override { return is.paramMax; }
    void setParamMax(float value) override { is.paramMax = value; }
    std::string paramMinValueString() const override { return is.paramMinValueString; }
    void setParamMinValueString(const std::string& value) override { is.paramMinValueString = value; }
    std::string paramMaxValueString() const override { return is.paramMaxValueString; }
    void setParamMaxValueString(const std::string& value) override { is.paramMaxValueString = value; }

    // These texts stay the same when midiStatus changes. With status 0xBF, for example,
    // channelString still says "Ch 1".
    std::string messageString() const override { return "CC 74"; }
    std::string messageStringLong() const override { return "Control Change 74"; }
    std::string shortValueChange() const override { return "CC74"; }
    std::string channelString() const override { return "Ch 1"; }
    std::string fullInPortString() const override { return "Keys"; }
    // The port number is ignored: a single flag makes all ports valid or invalid together.
    bool isValidPort(TMidiPortIndex) const override { return is.isMIDIInputAvailable; }
    std::string paramMinUnitString() const override { return "dB"; }
    bool paramIsDiscrete() const override { return !is.discreteValues.empty(); }
    void iterateDiscreteValues(const DiscreteValueReceiver& receiver) const override {
        for (const auto& [text, value] : is.discreteValues)
            receiver(text, "unused", value);
    }
};

} // namespace zq::test
