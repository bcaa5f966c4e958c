#pragma once

#include <optional>
#include <string>

namespace zq {

/// A unit of measure. The predefined ones are looked up in the string table each time they are asked for.
struct ParameterUnit {
    struct Labels {
        /// Shown beside the value.
        std::string label;
        /// Spoken by the screen reader.
        std::string narrel;

        bool operator==(const Labels&) const = default;
    };

    ParameterUnit() = default;
    ParameterUnit(const std::string& label, const std::string& narrel,
                  const std::optional<std::string>& labelSingular = {},
                  const std::optional<std::string>& narrelSingular = {})
        : labels{label, narrel}, singularLabels{labelSingular.value_or(label), narrelSingular.value_or(narrel)} {}

    static ParameterUnit nullObject() { return {}; }
    static ParameterUnit milliseconds();
    static ParameterUnit seconds();
    static ParameterUnit ticks();
    static ParameterUnit percentage() { return {"%", "%"}; }
    static ParameterUnit semitones();
    static ParameterUnit cent();
    static ParameterUnit bpm();
    static ParameterUnit dB();
    static ParameterUnit steps();

    bool operator==(const ParameterUnit&) const = default;

    Labels labels;
    /// For a value of 1 or -1.
    Labels singularLabels;
};

} // namespace zq
