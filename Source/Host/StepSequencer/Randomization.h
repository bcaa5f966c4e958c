#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// The randomization settings for one edit mode, with their limits.
class ZQStepSequencerRandomizationState {
public:
    virtual ~ZQStepSequencerRandomizationState() = default;

    virtual ZQStepSequencerEditMode editMode() const = 0;
    virtual void reset() = 0;

    virtual bool supportsProbability() const = 0;
    /// In percent.
    virtual Int probability() const = 0;
    virtual void setProbability(Int probability) = 0;

    virtual bool supportsValueModes() const = 0;
    /// 0 moves each value by up to the offset; 1 picks values from the range.
    virtual ZQStepSequencerValueRandomizationMode valueMode() const = 0;
    virtual void setValueMode(ZQStepSequencerValueRandomizationMode mode) = 0;

    virtual Int offset() const = 0;
    virtual void setOffset(Int offset) = 0;
    /// Also the smallest offset.
    virtual Int offsetIncrement() const = 0;
    virtual Int maxOffset() const = 0;

    virtual Int rangeLowerBound() const = 0;
    virtual void setRangeLowerBound(Int bound) = 0;
    virtual Int minRangeLowerBound() const = 0;
    virtual Int maxRangeLowerBound() const = 0;

    virtual Int rangeUpperBound() const = 0;
    virtual void setRangeUpperBound(Int bound) = 0;
    virtual Int minRangeUpperBound() const = 0;
    virtual Int maxRangeUpperBound() const = 0;
};

class ZQStepSequencerConfigProvider {
public:
    virtual ~ZQStepSequencerConfigProvider() = default;

    virtual const ZQStepSequencerConfig& sequencerConfig() const = 0;
};

class ZQStepSequencerClocksProvider {
public:
    virtual ~ZQStepSequencerClocksProvider() = default;

    virtual const ZQStepSequencerClockConfig& clockConfig() const = 0;
};

/// The sequencer behind a randomization popover. It is held weakly and may go at any time.
class ZQStepSequencerRandomizationViewDelegate : public ZQStepSequencerConfigProvider,
                                                 public ZQStepSequencerClocksProvider {
public:
    virtual bool randomizationEnabled(ZQStepSequencerRandomizationAction action,
                                      ZQStepSequencerEditMode editMode) const = 0;
    virtual void randomize(ZQStepSequencerRandomizationAction action, ZQStepSequencerEditMode editMode) = 0;
    /// The user has changed `state`, which is to be kept.
    virtual void updateRegionSessionState(const ZQStepSequencerRandomizationState& state) = 0;
    virtual void dismissPopover() = 0;
};

} // namespace zq
