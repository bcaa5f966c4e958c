/*
 * Carries clock values from one parameter to another through two slots, which `isLengthValue`
 * chooses between. Pasting does not write to the target's view model but hands the controller a
 * change request.
 */
#include "ZQApplication/ParameterHandling/InspectorClipboard.h"

namespace zq {

namespace {

bool showsClock(const ParameterViewModel& parameter) {
    return std::holds_alternative<SegmentedValue>(parameter.value());
}

} // namespace

std::shared_ptr<InspectorClipboard> InspectorClipboard::shared() {
    static const auto clipboard = std::make_shared<InspectorClipboard>();
    return clipboard;
}

void InspectorClipboard::Slot::set(std::optional<SegmentedValue> newValue) {
    // Stored before the flag changes, so whoever reacts to `canPaste` finds the matching value. An
    // empty value turns pasting off.
    value = std::move(newValue);
    canPaste = value.has_value();
}

void InspectorClipboard::copy(const ParameterViewModel& from, bool isLengthValue) {
    if (showsClock(from))
        slot(isLengthValue).set(from.clockValue());
}

Publisher<bool> InspectorClipboard::canPaste(const ParameterViewModel& to, bool isLengthValue) {
    // The target is tested only now, when the publisher is asked for.
    return showsClock(to) ? slot(isLengthValue).canPaste.publisher() : Publisher<bool>::just(false);
}

void InspectorClipboard::paste(const ParameterViewModel& to, ParameterUpdateController& controller,
                               bool isLengthValue) {
    if (const auto& value = slot(isLengthValue).value; value && showsClock(to))
        controller.setParameter(to.changeRequest(*value));
}

} // namespace zq
