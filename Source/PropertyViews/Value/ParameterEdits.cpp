/*
 * Sends one parameter's edits to its update controller and builds the drag strategy for MIDI
 * values. Absolute and relative edits go through a change request made by the view model, while
 * `end()` needs only the parameter's id. The MIDI drag takes its step count from a formatter in
 * the widget's environment.
 */
#include "ZQApplication/PropertyViews/Value/ParameterEdits.h"

#include "ZQApplication/Controls/Gestures/VelocityBasedScrubbing.h"
#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"

namespace zq {

void ParameterEdits::set(Number value) const {
    controller->setParameter(parameter->changeRequest(value));
}

void ParameterEdits::change(Number step) const {
    controller->changeParameter(parameter->changeRequest(step));
}

void ParameterEdits::changeWithoutLCDUpdate(Number step) const {
    controller->changeParameterWithoutLCDUpdate(parameter->changeRequest(step));
}

void ParameterEdits::end() const {
    controller->endUpdate(parameter->id);
}

bool hasMidiData(const ParameterViewModel& parameter) {
    return parameter.parameterData.as<MidiParameterData>() != nullptr;
}

std::shared_ptr<DragGestureUpdateStrategy> midiDrag(const QWidget& widget,
                                                    std::shared_ptr<ParameterViewModel> parameter) {
    // Looks the data up again on each call, so it follows a parameter whose data changes; without
    // MIDI data it gives 0 steps. 128 values make 127 steps, since steps lie between values. The
    // result is clamped to 32 bits rather than wrapped.
    const auto numberOfSteps = [&widget, parameter = std::move(parameter)]() -> std::int32_t {
        const auto* data = parameter->parameterData.as<MidiParameterData>();
        if (!data)
            return 0;
        const Int values = environment(widget, midiEventFormatter)->numberValuesForObject(data->value);
        return saturate<std::int32_t>(saturatingSubtract(values, 1));
    };
    VelocityBasedScrubbingConfig config;
    VelocityBasedScrubbingConfig_Init(config);
    return std::make_shared<MidiValueDragGestureUpdateStrategy>(VelocityBasedScrubbing(config, numberOfSteps));
}

} // namespace zq
