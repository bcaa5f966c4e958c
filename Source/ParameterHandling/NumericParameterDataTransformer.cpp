/*
 * Turns numeric snapshots into an index, a note or a text on the view model, along with the unit.
 * `apply` passes indexes and resting notes on as values; the rest goes through `displayText`,
 * which uses `changeText` during a change and otherwise the mixed mark or `formattedText`. Each
 * branch compares with what the view model holds first, so an equal value is neither set nor
 * spoken again.
 */
#include "ZQApplication/ParameterHandling/NumericParameterDataTransformer.h"

#include "ZQApplication/Platform/Text.h"

#include <charconv>

namespace zq {

namespace {

using Formatter = NumericFormatterType;

// Used only when the snapshot brings no unit. Milliseconds are among those that get the null
// object, so their unit has to come with the snapshot.
ParameterUnit defaultUnit(Formatter formatter) {
    switch (formatter) {
    case Formatter::cent:
        return ParameterUnit::cent();
    case Formatter::dB:
        return ParameterUnit::dB();
    case Formatter::percentage:
        return ParameterUnit::percentage();
    default:
        return ParameterUnit::nullObject();
    }
}

/// The blank makes a screen reader say "minus" for a negative octave.
std::string spokenNote(const std::string& name) {
    return replacingAll(name, "-", " -");
}

/// The shortest text that reads back as the number, whatever the locale.
std::string plainDescription(Number number) {
    if (const auto whole = number.exactly<Int>())
        return std::to_string(*whole);
    // In fixed notation the largest and the smallest doubles take more than 300 characters. The
    // array has room for them, so the result's error code need not be tested.
    std::array<char, 400> text{};
    // A value that came from a float is shown with a float's digits: 0.1 and not 0.10000000149.
    const auto single = number.exactly<float>();
    const auto result = single
                            ? std::to_chars(text.begin(), text.end(), *single, std::chars_format::fixed)
                            : std::to_chars(text.begin(), text.end(), number.doubleValue(), std::chars_format::fixed);
    return {text.begin(), result.ptr};
}

} // namespace

void NumericParameterDataTransformer::apply(const NumericParameterData& data, ParameterViewModel& viewModel) {
    const ParameterUnit unit = data.unit ? *data.unit : defaultUnit(data.formatterType);
    // Exactly 1 and -1 take the singular; 0 and 1.5 do not.
    viewModel.unit = data.value == 1 || data.value == -1 ? unit.singularLabels : unit.labels;

    const bool isNote = data.formatterType == Formatter::note;
    // Tested before any running change, so this class neither publishes nor speaks an index.
    if (data.formatterType == Formatter::index) {
        if (viewModel.value() != ParameterValueType(data.value.intValue()))
            viewModel.setSelectedValue(data.value.intValue());
    } else if (isNote && !isBeingChanged(data)) {
        if (const ChromaticNote note(data.value.intValue(), true); viewModel.value() != ParameterValueType(note)) {
            // Comes first, because the spoken text is made from the string that the view model
            // holds after this call.
            viewModel.setNoteValue(note);
            viewModel.setAccessibilityValue(spokenNote(viewModel.stringValue()));
        }
    } else if (const std::string text = displayText(data); viewModel.stringValue() != text) {
        viewModel.setStringValue(text);
        if (isBeingChanged(data)) {
            // The comparison above looks at the shown text, so a new `accessibilityValue` alone is
            // not spoken.
            const std::string spoken = data.accessibilityValue.value_or(text);
            axAnnouncementService_->announce(isNote ? spokenNote(spoken) : spoken);
        }
    }
}

std::string NumericParameterDataTransformer::displayText(const NumericParameterData& data) {
    // Returns ahead of `changeText`, so these texts never reach the value display from here,
    // though `apply` still speaks them.
    if (data.formatterType == Formatter::customOnly)
        return data.formattedValue;
    if (isBeingChanged(data))
        return changeText(data);
    return data.hasMixedValue ? mixedSelectionPlaceholder : formattedText(data);
}

std::string NumericParameterDataTransformer::changeText(const NumericParameterData& data) {
    const NumericParameterData& reference = referenceParameter ? *referenceParameter : data;
    // A mixed selection shows whole steps from the reference: 60 to 57 gives "-3", 57 to 60 "+3"
    // and no movement "+0". Saturation keeps values that lie far apart from overflowing.
    const Int steps = saturatingSubtract(data.value.intValue(), reference.value.intValue());
    const std::string valueText =
        data.hasMixedValue ? (steps >= 0 ? "+" : "") + std::to_string(steps) : formattedText(data);

    // Measured from 0 if no change was ever started.
    const double delta =
        data.value.doubleValue() - (originalParameterValue ? originalParameterValue->doubleValue() : 0);
    // Takes the reference's formatter but not its replacement values, so a delta is not mistaken
    // for a value with a wording of its own. From -6 to -4.5 dB the delta is 1.5, formatted with
    // one decimal and a plus in front.
    const NumericParameterData difference{.id = reference.id, .value = delta, .formatterType = reference.formatterType};
    publisher_->changeParameter(valueText, (delta > 0 ? "+" : "") + formattedText(difference));
    return valueText;
}

std::string NumericParameterDataTransformer::formattedText(const NumericParameterData& data) const {
    // A fixed wording wins over every formatter below, `custom` included.
    if (data.replacementValues && data.replacementValues->contains(data.value))
        return data.replacementValues->at(data.value);

    const auto single = data.value.as<float>();
    switch (data.formatterType) {
    case Formatter::index:
    case Formatter::none:
    case Formatter::customOnly:
        break;
    case Formatter::note:
        return ZQNoteFormatter::noteName(data.value.intValue());
    case Formatter::percentage:
    case Formatter::milliseconds:
        return formattedNumber(data.value.doubleValue(), 0);
    case Formatter::dB:
    case Formatter::oneDecimal:
    case Formatter::cent:
        return formattedNumber(single, 1);
    case Formatter::twoDecimals:
        return formattedNumber(single, 2);
    case Formatter::twoDecimalsNoZero:
        // Tests the number before rounding, so 0.001 is not blank but goes to the formatter.
        return single == 0 ? std::string() : formattedNumber(single, 2);
    case Formatter::fourDecimals:
        return formattedNumber(single, 4);
    case Formatter::custom:
        return data.formattedValue;
    }
    // Reached by the formatters that leave the switch with `break`.
    return plainDescription(data.value);
}

} // namespace zq
