/*
 * Answers the step sequencer's questions about texts, velocities and clock values for this host.
 * The class keeps no state: its methods compute from their arguments, the pattern's defaults and
 * fixed lists. Texts for enumerations are found by raw value through textAt, so the order of each
 * list is part of its meaning. One shared instance is handed to the library by
 * installSequencerLibrary.
 */
#include "ExampleHost/Adapters/StepSequencer/SequencerLibrary.h"

#include "ExampleHost/Document/Pattern.h"
#include "ExampleHost/Document/SongTypes.h"

namespace zq::example {

namespace {

std::string textAt(const std::vector<std::string>& texts, Int index) {
    // An index outside the list gives no element and so an empty text, which lets callers pass a
    // raw value unchecked.
    const std::string* text = elementAt(texts, index);
    return text ? *text : "";
}

class SequencerLibrary final : public ZQStepSequencerLibrary {
public:
    using Config = ZQStepSequencerConfig;
    using ClockConfig = ZQStepSequencerClockConfig;
    using ValueMode = ZQStepSequencerValueRandomizationMode;
    using PitchSource = ZQStepSequencerPitchSource;

    ZQMidiEventRepresentation inspectorVelocityData(std::int32_t velocity) const override { return {0, velocity}; }
    std::int32_t velocity(ZQMidiEventRepresentation event) const override {
        // The value is first narrowed to 32 bits by saturation, so a huge one ends at 127 and does
        // not wrap round. The lowest result is 1, not 0.
        return clamped(saturate<std::int32_t>(event.value), 1, 127);
    }
    std::int32_t incrementVelocity(std::int32_t current, ZQMidiEventRepresentationDiff diff) const override {
        // The sum goes through velocity to get the same limits: 120 raised by 20 is 140 and comes
        // back as 127.
        return velocity({0, saturatingAdd(current, diff.value)});
    }

    // A speed is the number of steps in a bar.
    std::vector<Number> clockPerStepOptions(const Config&, const ClockConfig&) const override {
        return {ticksPerBar / 4, ticksPerBar / 8, ticksPerBar / 16, ticksPerBar / 32};
    }
    ZQStepSequencerPlaybackSpeed playbackSpeedForClock(Int clock, const ClockConfig&) const override {
        // Inverse of clockPerStepOptions: a clock of ticksPerBar / 16 gives back speed 16 if the
        // bar divides evenly, which textForPlaybackSpeed shows as 1/16. The lower bound of 1 keeps
        // a clock of 0 from dividing by zero.
        return static_cast<ZQStepSequencerPlaybackSpeed>(ticksPerBar / std::max<Int>(clock, 1));
    }
    std::string textForPlaybackSpeed(ZQStepSequencerPlaybackSpeed speed, const Config&) const override {
        return "1/" + std::to_string(rawValue(speed));
    }

    std::vector<ValueMode> allValueRandomizationModes() const override { return {ValueMode{0}, ValueMode{1}}; }
    std::string stepSequencerValueRandomizationModeString(ValueMode mode) const override {
        // The raw value is the position in the list, so the order must follow the values given by
        // allValueRandomizationModes.
        return textAt({"Offset Values", "Generate Values"}, rawValue(mode));
    }

    std::vector<PitchSource> allPitchSources() const override {
        return {PitchSource{0}, PitchSource{1}, PitchSource{2}, PitchSource{3}};
    }
    std::string stepSequencerPitchSourceString(PitchSource source) const override {
        return textAt({"Pattern Key", "Project Key", "Region Chords", "Chord Track"}, rawValue(source));
    }
    // Taken from a fresh pattern, so the default is stated in one place and follows any change
    // made there.
    ZQStepSequencerScale defaultScale() const override { return Pattern().scale; }

    std::string stepSequencerEditModeString(ZQStepSequencerEditMode mode, Int, const Config&) const override {
        return editModes.at(mode).name;
    }
    std::string stepSequencerRandomizationActionString(ZQStepSequencerRandomizationAction action,
                                                       ZQStepSequencerEditMode mode, const Config&) const override {
        // The endings bring their own leading space, so an action without an ending leaves no gap
        // after the mode's name.
        return "Randomize " + std::string(editModes.at(mode).name) +
               textAt({" in All Rows", " in Note Rows", " in Automation Rows", " in This Row"}, rawValue(action));
    }
    std::string stepSequencerAbstractDegreeString(std::int32_t degree) const override {
        return textAt({"I", "II", "III", "IV", "V", "VI", "VII"}, degree);
    }

    std::string stepSequencerEditModeString() const override { return "Edit Mode"; }
    std::string stepSequencerPitchSourceString() const override { return "Pitch Source"; }
    std::string stepSequencerCompactPatternKeyString() const override { return "Key"; }
    std::string stepSequencerCompactPatternScaleString() const override { return "Scale"; }
};

} // namespace

void installSequencerLibrary() {
    // A local static is initialized once, even with several threads calling, so repeated calls
    // install nothing more. Detaching the result of install leaves the library in place when that
    // result goes away; the comma expression only supplies a value for the static.
    [[maybe_unused]] static const bool isInstalled =
        (ZQStepSequencerLibrary::install(std::make_shared<SequencerLibrary>()).detach(), true);
}

} // namespace zq::example
