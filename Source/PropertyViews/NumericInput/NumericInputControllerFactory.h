#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Platform/Views/Environment.h"

#include <memory>
#include <optional>

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;
class ZQMidiEventFormatter;

enum class NumericInputControllerType { midi2data, originalTempo, generic };

/// Builds the display and the controller of the keypads that are not the default one. A host that wants its own MIDI
/// texts in the keypad puts a factory over its formatter into the environment.
class NumericInputControllerFactory {
public:
    struct ViewAndController {
        /// The caller owns it.
        QWidget* view;
        std::shared_ptr<NumericInputController> controller;
    };

    explicit NumericInputControllerFactory(std::shared_ptr<const ZQMidiEventFormatter> formatter)
        : midiEventFormatter(std::move(formatter)) {}
    virtual ~NumericInputControllerFactory() = default;

    /// A fresh pair on each call. Absent for `generic`, and for `midi2data` when the parameter holds no MIDI event.
    virtual std::optional<ViewAndController>
    viewAndController(const std::shared_ptr<ParameterViewModel>& parameter,
                      const std::shared_ptr<ParameterUpdateController>& controller,
                      NumericInputControllerType controllerType) const;

    const std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter;
};

/// Its default is one shared factory over a `NullObjectMidiEventFormatter`.
struct NumericInputControllerFactoryKey {
    static std::shared_ptr<NumericInputControllerFactory> defaultValue();
};
inline constexpr NumericInputControllerFactoryKey numericInputControllerFactory;

/// Tells drags how many values a kind of MIDI event has. Its default is one shared `NullObjectMidiEventFormatter`.
struct MidiEventFormatterKey {
    static std::shared_ptr<const ZQMidiEventFormatter> defaultValue();
};
inline constexpr MidiEventFormatterKey midiEventFormatter;

struct NumericInputControllerTypeEnvironmentKey {
    static NumericInputControllerType defaultValue() { return NumericInputControllerType::generic; }
};

/// Chooses the keypad of the value boxes in `content`, and answers it. MIDI values get theirs without being asked.
QWidget* numericInputControllerType(QWidget* content, NumericInputControllerType type);

} // namespace zq
