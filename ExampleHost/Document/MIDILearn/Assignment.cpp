/*
 * Matches messages from a MIDI control to an assignment and turns their values into parameter
 * positions, and positions back into values for the control. answers() filters by target, control,
 * port and value; positionAfter() works out a fraction of the assignment's range, from the value
 * alone or also from the parameter's current position, and maps it between paramMin and paramMax.
 * positionAfter(), repeats() and feedbackValue() use control without a check, so it must be set
 * before they are called.
 */
#include "ExampleHost/Document/MIDILearn/Assignment.h"

namespace zq::example {
namespace {

/// A 14-bit control is always absolute, whatever mode is stored.
AssignValueMode effectiveMode(const Assignment& assignment) {
    return assignment.control->has14Bits() ? AssignValueMode::scaled : assignment.mode;
}

bool steps(const Assignment& assignment) {
    const auto mode = effectiveMode(assignment);
    return mode == AssignValueMode::relative || mode == AssignValueMode::rotate;
}

/// How far an encoder was turned. An unsigned value comes from a button, and a press is one step.
int stepCount(int value, AssignValueFormat format) {
    // The upper half of the seven-bit values turns backwards: 127 is -1 in two's complement, 126
    // is -1 in one's complement, and 65 is -1 in sign and magnitude.
    const bool isNegative = value >= 64;
    switch (format) {
    case AssignValueFormat::twosComplement:
        return isNegative ? value - 128 : value;
    case AssignValueFormat::onesComplement:
        return isNegative ? value - 127 : value;
    case AssignValueFormat::signMagnitude:
        return isNegative ? 64 - value : value;
    default:
        return value > 0 ? 1 : 0;
    }
}

/// Where `position` lies between the ends of the assignment's range, from 0 to 1.
float fractionOfRange(const Assignment& assignment, float position) {
    const float span = assignment.paramMax - assignment.paramMin;
    // An inverted range works too, since both differences change sign: from 0.75 down to 0.25,
    // position 0.5 gives 0.5. An empty range would divide by zero.
    return span != 0 ? clamped((position - assignment.paramMin) / span, 0, 1) : 0;
}

float fractionAfterStep(const Assignment& assignment, int value, const MixerParameter& parameter, int resolution) {
    // A discrete parameter moves by whole choices: with ends at choices 0 and 4 and a multiply of
    // 1, one step is a quarter of the range. If both ends fall on one choice, the divisor is held
    // at 1.
    const float stepsInRange = parameter.isDiscrete()
                                   ? static_cast<float>(std::abs(parameter.choiceAt(assignment.paramMax) -
                                                                 parameter.choiceAt(assignment.paramMin)))
                                   : static_cast<float>(resolution);
    const float change =
        static_cast<float>(stepCount(value, assignment.format)) * assignment.multiply / std::max(stepsInRange, 1.f);
    const float current = fractionOfRange(assignment, parameter.position);

    // Wrapping stops at the end first, so that both ends can be reached.
    constexpr float tolerance = 1e-4f;
    if (assignment.mode == AssignValueMode::rotate && change > 0 && current > 1 - tolerance)
        return 0;
    if (assignment.mode == AssignValueMode::rotate && change < 0 && current < tolerance)
        return 1;
    return clamped(current + change, 0, 1);
}

float fractionAfter(const Assignment& assignment, int value, const MixerParameter& parameter, int resolution) {
    switch (effectiveMode(assignment)) {
    case AssignValueMode::toggle:
    case AssignValueMode::exclusiveOr:
        // One that hears both the press and the release is momentary.
        if (assignment.control->hasValue() && assignment.minMIDIValue == 0 && assignment.maxMIDIValue > 0)
            return value > 0 ? 1 : 0;
        return fractionOfRange(assignment, parameter.position) < 0.5f ? 1 : 0;
    case AssignValueMode::relative:
    case AssignValueMode::rotate:
        return fractionAfterStep(assignment, value, parameter, resolution);
    case AssignValueMode::fixed:
        // Fraction 0 becomes paramMin, whatever value came in.
        return 0;
    default:
        return static_cast<float>(value) / static_cast<float>(assignment.control->highestValue());
    }
}

} // namespace

void Assignment::resetValueSettings() {
    const bool toggles = control && control->isKnownToBeButton() && (control->hasValue() || !command());
    mode = toggles ? AssignValueMode::toggle : AssignValueMode::scaled;
    format = AssignValueFormat::unsignedValue;
    // A minimum of 1 makes answers() drop the release, so each press flips the parameter once.
    minMIDIValue = toggles ? 1 : 0;
    maxMIDIValue = 127;
    multiply = 1;
    multiplyToMax = toggles;
    hasKeyRepeat = false;
    paramMin = 0;
    paramMax = 1;
}

bool Assignment::answers(const DeviceMessage& message) const {
    if (!target || control != message.control || (port != anyMIDIPort && port != message.port))
        return false;
    return control->has14Bits() || (minMIDIValue <= message.value && message.value <= maxMIDIValue);
}

bool Assignment::isTriggeredBy(int value) const {
    // Zero counts as a trigger only where the range admits nothing higher.
    return value > 0 || maxMIDIValue == 0;
}

float Assignment::positionAfter(int value, const MixerParameter& parameter, int resolution) const {
    // Releasing a button is no step, and must not pull the parameter into the range either.
    if (steps(*this) && stepCount(value, format) == 0)
        return parameter.position;
    return std::lerp(paramMin, paramMax, fractionAfter(*this, value, parameter, resolution));
}

bool Assignment::repeats() const {
    const bool isHeldDown = control->hasValue() && format == AssignValueFormat::unsignedValue &&
                            effectiveMode(*this) != AssignValueMode::scaled;
    return hasKeyRepeat && isHeldDown && (command() || steps(*this));
}

int Assignment::feedbackValue(float position) const {
    // Reverses the scaled mode: for a range from 0 to 0.5 and a highest value of 127, position
    // 0.25 gives 63.5, rounded to 64. Positions outside the range give the value of the nearer
    // end.
    return saturate<int>(std::round(fractionOfRange(*this, position) * static_cast<float>(control->highestValue())));
}

} // namespace zq::example
