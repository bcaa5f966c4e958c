/*
 * Keeps the randomization choices for a single edit mode, which is fixed at construction along
 * with a copy of that mode's value range. Defaults and limits are derived from this range. The
 * setters store what they are given, so a caller has to keep to the limits that the getters
 * report.
 */
#pragma once

#include "ExampleHost/Document/Pattern.h"
#include "ZQApplication/Host/StepSequencer/Randomization.h"

namespace zq::example {

/// How one edit mode is randomized. It belongs to the window, not to the pattern, so Undo leaves it alone.
class RandomizationSettings final : public ZQStepSequencerRandomizationState {
public:
    // Runs `reset` once the range is known, so new settings and reset ones are the same.
    explicit RandomizationSettings(ZQStepSequencerEditMode mode) : mode_(mode), info_(editModes.at(mode)) { reset(); }

    ZQStepSequencerEditMode editMode() const override { return mode_; }
    void reset() override {
        probability_ = info_.isSwitch() ? 50 : 75;
        valueMode_ = {};
        // A fifth of the largest offset, but at least 1: a range of 0 to 127 gives 100 / 5 = 20,
        // while 0 to 3 gives 3 / 5 = 0 and so 1.
        offset_ = std::max<Int>(maxOffset() / 5, 1);
        lower_ = info_.lowest;
        upper_ = info_.highest;
    }

    bool supportsProbability() const override { return true; }
    Int probability() const override { return probability_; }
    void setProbability(Int probability) override { probability_ = probability; }

    bool supportsValueModes() const override { return !info_.isSwitch(); }
    ZQStepSequencerValueRandomizationMode valueMode() const override { return valueMode_; }
    void setValueMode(ZQStepSequencerValueRandomizationMode mode) override { valueMode_ = mode; }

    Int offset() const override { return offset_; }
    void setOffset(Int offset) override { offset_ = offset; }
    Int offsetIncrement() const override { return 1; }
    // The width of the range, capped at 100: -12 to 12 allows 24.
    Int maxOffset() const override { return std::min<Int>(info_.highest - info_.lowest, 100); }

    Int rangeLowerBound() const override { return lower_; }
    void setRangeLowerBound(Int bound) override { lower_ = bound; }
    // Both bounds may lie anywhere in the mode's range, wherever the other one stands.
    Int minRangeLowerBound() const override { return info_.lowest; }
    Int maxRangeLowerBound() const override { return info_.highest; }

    Int rangeUpperBound() const override { return upper_; }
    void setRangeUpperBound(Int bound) override { upper_ = bound; }
    Int minRangeUpperBound() const override { return info_.lowest; }
    Int maxRangeUpperBound() const override { return info_.highest; }

private:
    ZQStepSequencerEditMode mode_;
    EditModeInfo info_;
    Int probability_ = 0;
    ZQStepSequencerValueRandomizationMode valueMode_{};
    Int offset_ = 0;
    Int lower_ = 0;
    Int upper_ = 0;
};

} // namespace zq::example
