#pragma once

#include "ZQApplication/ParameterHandling/ClockParameterDataTransformer.h"
#include "ZQApplication/ParameterHandling/Midi2ParameterDataTransformer.h"
#include "ZQApplication/ParameterHandling/NumericParameterDataTransformer.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterViewModelUpdateDelegate.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterStore.h"

namespace zq {

/// The delegate of a store: it copies each snapshot into its view model, and announces only what has changed.
/// It also follows the one continuous edit that can be going on, from `beginUpdate` to `endUpdate`.
class ParameterPresenter final : public ParameterStoreDelegate {
public:
    ParameterPresenter(std::shared_ptr<ParameterListViewModel> parameters,
                       std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter,
                       std::shared_ptr<ParameterUpdatePublisher> publisher,
                       std::shared_ptr<const SegmentedValueDifferenceCalculator> segmentedValueDiffer,
                       const std::shared_ptr<AccessibilityAnnouncementService>& axAnnouncementService);

    void didUpdateParameters(std::vector<ParameterData> parameters) override;
    void didUpdateMenu(ParameterData parameter) override;

    /// While an edit is going on, these only decide whether the host's value display hears of it.
    void beginUpdate(Int parameterID);
    void beginUpdateWithoutLCDUpdate(Int parameterID);
    void endUpdate();
    /// Ends the edit and leaves the view model as it is, for an inspector that is no longer shown.
    void endUpdateWithoutPresenting();

    void apply(const ParameterData& data, ParameterViewModel& target);
    void applyElements(const std::vector<ParameterData>& elements, ParameterViewModel& target);
    void setNumberFormatter(NumberFormatter formatter) { numericTransformer_.numberFormatter = std::move(formatter); }
    NumericParameterDataTransformer& numericTransformer() { return numericTransformer_; }

    std::shared_ptr<ParameterListViewModel> viewModel;
    std::weak_ptr<ParameterViewModelUpdateDelegate> delegate;

private:
    using Snapshots = std::vector<ParameterData>;

    void present(const Snapshots& parameters);
    void beginCycle(Int parameterID);
    void endCycle();

    std::shared_ptr<GatedParameterUpdatePublisher> publisher_;
    NumericParameterDataTransformer numericTransformer_;
    ClockParameterDataTransformer clockTransformer_;
    Midi2ParameterDataTransformer midiTransformer_;
    /// Replaced as a whole and never changed, as a pass over it can lead to the next update.
    std::shared_ptr<const Snapshots> lastParameters_ = std::make_shared<Snapshots>();
    std::optional<Int> parameterInUpdateCycle_;
};

} // namespace zq
