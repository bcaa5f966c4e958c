#pragma once

#include "ZQApplication/Host/StepSequencer/Randomization.h"
#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq {

enum class StepSequencerRandomizationParameterID {
    probability,
    mode,
    offset,
    rangeLowerBound,
    rangeUpperBound,
    performRandomizePatternAll,
    performRandomizePatternNotes,
    performRandomizePatternAutomation,
    performRandomizeRow,
};

constexpr StepSequencerRandomizationParameterID lastCase(StepSequencerRandomizationParameterID) {
    return StepSequencerRandomizationParameterID::performRandomizeRow;
}

/// The store behind one randomization popover. Each edit is written into the state and reported to the delegate; once
/// the delegate is gone, edits do nothing. How values are shown is settled by the edit mode at construction.
class StepSequencerRandomizationInteractor final : public DefaultParameterStore {
public:
    StepSequencerRandomizationInteractor(std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> delegate,
                                         std::shared_ptr<ZQStepSequencerRandomizationState> state,
                                         ZQStepSequencerRandomizationContext context,
                                         std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter);

    /// How tall the host should make the popover, at the standard text size.
    int contentHeight() const;
    void dismissPopover();
    /// The delegate is not told.
    void resetRandomizationState();

private:
    using ID = StepSequencerRandomizationParameterID;
    using Action = ZQStepSequencerRandomizationAction;
    struct Field;

    void mapProbability();
    void mapMode();
    void mapOffset();
    void mapVelocityBound(ID id, const Field& bound);
    void mapNumericBound(ID id, const Field& bound);
    void mapAction(ID id, Action action);

    Int valueOf(const Field& field) const;
    void setBounded(const Field& field, Int value);
    void setIfChanged(const Field& field, Int value);
    void edit(const std::function<void()>& change);

    bool hasValueMode(ZQStepSequencerValueRandomizationMode mode) const;
    Int displayedMinusStored() const;
    std::string boundText(Int bound) const;

    std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate_;
    std::shared_ptr<ZQStepSequencerRandomizationState> state_;
    ZQStepSequencerRandomizationContext context_;
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter_;
};

} // namespace zq
