/*
 * Chooses a keypad for a parameter and supplies the environment defaults behind that choice. For
 * the tempo and MIDI types it creates one view model and gives it to both controller and view,
 * which is how typed keys reach the display. Other cases return nothing, and the caller has to
 * handle that.
 */
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/PropertyViews/NumericInput/DisplayViews.h"

namespace zq {

std::optional<NumericInputControllerFactory::ViewAndController>
NumericInputControllerFactory::viewAndController(const std::shared_ptr<ParameterViewModel>& parameter,
                                                 const std::shared_ptr<ParameterUpdateController>& controller,
                                                 NumericInputControllerType controllerType) const {
    if (controllerType == NumericInputControllerType::originalTempo) {
        const auto viewModel = std::make_shared<OrigTempoInputDisplayViewModel>();
        const auto keypad = std::make_shared<OrigTempoInputDisplayViewController>(viewModel, parameter, controller);
        return ViewAndController{new OrigTempoInputDisplayView(viewModel), keypad};
    }
    // This check upholds the MIDI controller's precondition that the parameter holds a MIDI event.
    if (controllerType == NumericInputControllerType::midi2data && parameter->parameterData.as<MidiParameterData>()) {
        const auto viewModel = std::make_shared<MIDI2NumericInputDisplayViewModel>();
        const auto keypad = std::make_shared<MIDI2NumericInputDisplayViewController>(
            viewModel, parameter, controller, midiEventFormatter, MultiplyZQMidiEventRepresentation);
        // The view also receives the controller, since dragging its value scrubs through it.
        return ViewAndController{new MIDI2NumericInputDisplayView(keypad, viewModel), keypad};
    }
    return std::nullopt;
}

std::shared_ptr<NumericInputControllerFactory> NumericInputControllerFactoryKey::defaultValue() {
    // Created on the first call and shared by later ones.
    static const auto factory =
        std::make_shared<NumericInputControllerFactory>(std::make_shared<NullObjectMidiEventFormatter>());
    return factory;
}

std::shared_ptr<const ZQMidiEventFormatter> MidiEventFormatterKey::defaultValue() {
    // A separate object from the formatter inside the default factory, so overriding one
    // environment value leaves the other as it was.
    static const auto formatter = std::make_shared<NullObjectMidiEventFormatter>();
    return formatter;
}

QWidget* numericInputControllerType(QWidget* content, NumericInputControllerType type) {
    // Stored in the environment of the content, which itself is returned unchanged in identity.
    setEnvironment(*content, NumericInputControllerTypeEnvironmentKey(), type);
    return content;
}

} // namespace zq
