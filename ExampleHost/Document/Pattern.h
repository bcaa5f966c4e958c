/*
 * Holds the editable state of a step-sequencer pattern: a table of what a step can have, rows that
 * keep one number per edit mode and step, and the pattern that owns the rows. The table gives the
 * value grid both its first dimension and its starting numbers, so a row needs no list of modes of
 * its own. Rows and patterns compare by value.
 */
#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/Platform/Numeric.h"

#include <array>
#include <vector>

namespace zq::example {

/// One thing that the steps of a row have. Its position in `editModes` is the number by which the library knows it.
struct EditModeInfo {
    const char* name;
    Int lowest;
    Int highest;
    Int initial;

    bool isSwitch() const { return lowest == 0 && highest == 1; }
};

inline constexpr std::array<EditModeInfo, 16> editModes{{
    {"Step On", 0, 1, 1},
    {"Velocity", 1, 127, 100},
    {"Repeats", 1, 16, 1},
    {"Gate", 1, 100, 100},
    {"Accent", 0, 20, 0},
    {"Note", 0, 127, 60},
    {"Octave", 0, 10, 5},
    {"Chance", 0, 100, 100},
    {"Value", 0, 100, 50},
    {"Start Shift", -50, 50, 0},
    {"Step Rate", 0, 3, 2},
    {"Echoes", 0, 8, 0},
    {"Tie", 0, 1, 0},
    {"Skip", 0, 1, 0},
    {"Degree", 0, 6, 0},
    {"Degree Octave", 0, 10, 5},
}};

struct PatternRow {
    static constexpr std::size_t stepCount = 8;

    std::string name;
    bool isAutomation = false;
    /// By edit mode, then by step.
    std::array<std::array<Int, stepCount>, editModes.size()> values = initialValues();

    bool operator==(const PatternRow&) const = default;

private:
    // The initial value of a mode fills its eight steps, so a new row starts with 100 in each
    // Velocity step and 60 in each Note step.
    static constexpr std::array<std::array<Int, stepCount>, editModes.size()> initialValues() {
        std::array<std::array<Int, stepCount>, editModes.size()> all{};
        for (std::size_t mode = 0; mode < all.size(); ++mode)
            all[mode].fill(editModes[mode].initial);
        return all;
    }
};

struct Pattern {
    std::vector<PatternRow> rows{{"Bass"}, {"Lead"}, {"Filter", true}};
    ZQStepSequencerPitchSource pitchSource{};
    JXKEYSCALE key = 0;
    ZQStepSequencerScale scale{"Ionian", 0, 1};

    bool operator==(const Pattern&) const = default;
};

} // namespace zq::example
