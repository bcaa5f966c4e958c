/*
 * Keeps a numeric parameter's box content and its editing overlay in step. `makeOverlay()` picks
 * the overlay by whether the parameter holds MIDI data, and `refresh()` replaces it when that
 * changes, updates the unit and returns the content to paint. The boxed view wraps this as a
 * widget of its own and observes the parameter.
 */
#include "ZQApplication/PropertyViews/Value/ScrubbableValue.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

ScrubbableValue::ScrubbableValue(QWidget& owner, std::string label, ParameterEdits edits, ValueOptions options,
                                 std::function<QRect()> area)
    : owner_(owner), edits_(std::move(edits)), options_(std::move(options)), area_(std::move(area)) {
    makeOverlay(std::move(label));
}

// Runs again when the kind of data changes, so it copies the stored edits, options and area
// instead of moving them out. `label` is taken by value because `refresh()` passes the label of
// the very overlay that is replaced here.
void ScrubbableValue::makeOverlay(std::string label) {
    useMidiDragAndTapGestureRecognizer_ = hasMidiData(*edits_.parameter);
    overlay_ =
        useMidiDragAndTapGestureRecognizer_
            ? dragAndTapOverlayWithMidiSupport(owner_, std::move(label), edits_, options_.config, options_.updateAction)
            : dragAndTapOverlay(owner_, std::move(label), edits_, options_.dragStrategy, options_.scrubbingEnabled,
                                options_.config, options_.updateAction);
    overlay_->setArea(area_);
}

BoxedTextContent ScrubbableValue::refresh() {
    const ParameterViewModel& parameter = *edits_.parameter;
    // Replacing the overlay would cut a gesture short.
    if (hasMidiData(parameter) != useMidiDragAndTapGestureRecognizer_ && !overlay_->isEditing()) {
        // During an edit the flag keeps its old value, so a later refresh finds the mismatch again
        // and makes the swap then. The hint is cleared before the new overlay is built, so that
        // nothing set while building is wiped.
        accessibilityHint(owner_, "");
        makeOverlay(overlay_->label);
    }
    // With no unit on the parameter and "ms" in the options, "ms" is shown; a parameter unit of
    // "dB" would win over it.
    overlay_->unit = parameter.unit.label.empty() ? options_.unit : parameter.unit.label;
    overlay_->refresh();

    const std::string text = parameter.stringValue();
    return {
        .value = text,
        .unit = overlay_->unit,
        .showsMixedValue = MixedValueView::isPlaceholder(parameter, text),
        .accessibilityValue = useMidiDragAndTapGestureRecognizer_
                                  ? parameter.accessibilityValue()
                                  : parameter.accessibilityValue() + " " + parameter.unit.narrel,
    };
}

ScrubbableValueBoxedTextView::ScrubbableValueBoxedTextView(std::string label,
                                                           std::shared_ptr<ParameterViewModel> parameter,
                                                           std::shared_ptr<ParameterUpdateController> controller,
                                                           ValueOptions options)
    : BoxedTextView({}, options.boxWidth, {.alignment = options.valueAlignment}),
      value_(*this, std::move(label), {parameter, std::move(controller)}, options) {
    // The row's name for the box, which it keeps while the value is mixed.
    accessibilityLabel(*this, options.accessibilityLabel.value_or(""));
    observe(*parameter);
}

void identifyValue(QWidget& widget, const ParameterViewModel& parameter) {
    zqIdentifierAdditionalParameters(
        widget, {{"value", parameter.hasMixedValue() ? multipleValuesKey : parameter.stringValue()}});
}

} // namespace zq
