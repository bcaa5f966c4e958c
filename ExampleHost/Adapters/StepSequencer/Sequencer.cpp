/*
 * Draws random step values for a pattern and stores the key, scale and pitch source picked for it.
 * A call to randomize walks the rows inside one document edit and hands the steps of each accepted
 * row to randomized, which takes its odds and bounds from the settings kept for that edit mode.
 * The draws share one generator.
 */
#include "ExampleHost/Adapters/StepSequencer/Sequencer.h"

#include "ZQApplication/StepSequencer/EditModeTraits.h"

namespace zq::example {

const std::shared_ptr<RandomizationSettings>& Sequencer::settings(ZQStepSequencerEditMode mode) {
    // A mode gets its settings on the first request and keeps them, so later calls return the same
    // object. The reference stays good while other modes are added, since a map does not move its
    // entries.
    return settings_.try_emplace(mode, std::make_shared<RandomizationSettings>(mode)).first->second;
}

// Only whether a step is on is worth randomizing apart for notes and for automation.
bool Sequencer::randomizationEnabled(Action action, ZQStepSequencerEditMode editMode) const {
    return action == Action::all || action == Action::row || editMode == 0;
}

void Sequencer::randomize(Action action, ZQStepSequencerEditMode editMode) {
    document.edit("Randomize", [&](Pattern& pattern) {
        for (PatternRow& row : pattern.rows) {
            const Action ofItsKind = row.isAutomation ? Action::automation : Action::notes;
            // Rows are compared by address, so an index without a row matches nothing.
            const bool isSelected = &row == elementAt(pattern.rows, selectedRow);
            if (action != Action::all && action != ofItsKind && !(action == Action::row && isSelected))
                continue;
            for (Int& value : row.values.at(editMode))
                value = randomized(value, *settings(editMode));
        }
    });
}

Int Sequencer::between(Int first, Int second) {
    // The distribution needs its lower bound first; sorting here lets the bounds come in either
    // order. Both can be drawn.
    return std::uniform_int_distribution<Int>(std::min(first, second), std::max(first, second))(random_);
}

Int Sequencer::randomized(Int value, const RandomizationSettings& settings) {
    const EditModeInfo& info = editModes.at(settings.editMode());
    // With a probability of 25 the draws 1 to 25 hit; 0 gives no hits and 100 nothing else.
    const bool isHit = between(1, 100) <= settings.probability();
    if (info.isSwitch())
        return isHit;
    if (!isHit)
        return value;
    if (settings.valueMode() == rangeValueMode)
        return between(settings.rangeLowerBound(), settings.rangeUpperBound());

    const bool isPercent = editModeTraits(settings.editMode()).offsetFormatter == NumericFormatterType::percentage;
    // A percentage is taken of the mode's whole range and rounded up, so a small offset still has
    // an effect: 10 percent of 0 to 127 is (1270 + 99) / 100 = 13 either way.
    const Int reach = isPercent ? (settings.offset() * (info.highest - info.lowest) + 99) / 100 : settings.offset();
    return clamped(value + between(-reach, reach), info.lowest, info.highest);
}

void Sequencer::didSelectPitchSource(ZQStepSequencerPitchSource source) {
    document.edit("Change Pitch Source", [&](Pattern& pattern) { pattern.pitchSource = source; });
}

void Sequencer::didSelectGlobalScaleRoot(JXKEYSCALE root) {
    document.edit("Change Key", [&](Pattern& pattern) { pattern.key = root; });
}

std::vector<ZQStepSequencerScale> Sequencer::scales() const {
    return {{"Chromatic", 3, 0}, {"Ionian", 0, 1},   {"Lydian", 0, 1},     {"Mixolydian", 0, 1}, {"Aeolian", 0, 2},
            {"Dorian", 0, 2},    {"Phrygian", 0, 2}, {"Whole Tone", 0, 0}, {"Blues", 0, 3}};
}

void Sequencer::didSelectGlobalScale(const ZQStepSequencerScale& scale) {
    document.edit("Change Scale", [&](Pattern& pattern) { pattern.scale = scale; });
}

} // namespace zq::example
