/*
 * Writes MIDI snapshots into view models as a text and, if wanted, a separate unit. `apply` writes
 * and speaks a text only when it differs from the one shown, whereas `changeText` reports to the
 * publisher on each call.
 */
#include "ZQApplication/ParameterHandling/Midi2ParameterDataTransformer.h"

#include "ZQApplication/Platform/Text.h"

namespace zq {

void Midi2ParameterDataTransformer::apply(const MidiParameterData& data, ParameterViewModel& viewModel) {
    const bool isBeingChanged = referenceParameter_ && referenceParameter_->id == data.id;
    const std::string text = isBeingChanged       ? changeText(data)
                             : data.hasMixedValue ? mixedSelectionPlaceholder
                                                  : valueText(data);
    if (viewModel.stringValue() != text) {
        if (isBeingChanged)
            axAnnouncementService_->announce(text);
        viewModel.setStringValue(text);
    }
    // `valueText` leaves the unit out in this case, so it is set here, even if the text stayed the
    // same.
    if (data.separateUnit) {
        const std::string unit = midiEventFormatter_->unitForObject(data.value);
        viewModel.unit = {unit, unit};
    }
}

std::string Midi2ParameterDataTransformer::changeText(const MidiParameterData& data) {
    // Without a reference the value is compared with itself.
    std::string change =
        midiEventFormatter_->stringForDiff(calculateDiff(data.value, referenceParameter_.value_or(data).value));
    // Only a leading minus prevents the plus, so a difference of zero gets one too.
    if (!change.starts_with('-'))
        change.insert(0, 1, '+');
    const std::string text = data.hasMixedValue ? change : valueText(data);
    parameterPublisher_->changeParameter(text, change);
    return text;
}

std::string Midi2ParameterDataTransformer::valueText(const MidiParameterData& data) const {
    return data.separateUnit ? midiEventFormatter_->stringWithoutUnitForObject(data.value)
                             : midiEventFormatter_->stringForObject(data.value);
}

} // namespace zq
