/*
 * Offers one call that turns a store and a set of identifiers into connected view models and an
 * update controller. The template takes the identifiers from an enumeration and passes them to the
 * vector overload, which does the work. Until then the accessors give an empty list and a null
 * controller, so they can be used but reach no store.
 */
#pragma once

#include "ZQApplication/Host/AnnouncementServices.h"
#include "ZQApplication/Host/MessageCollector.h"
#include "ZQApplication/Host/UndoTransaction.h"
#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/ParameterHandling/InspectorClipboard.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdatePublisher.h"
#include "ZQApplication/ParameterHandling/ParameterViewModelUpdateDelegate.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterStore.h"
#include "ZQApplication/ParameterHandling/SegmentedValueDifferenceCalculator.h"
#include "ZQApplication/Platform/Cases.h"

namespace zq {

// A declaration is enough for the `shared_ptr` member, which spares users of this header the
// presenter's own.
class ParameterPresenter;

// Null objects are the defaults, so a caller names only the services it has. Apart from
// `axAnnouncementService`, `build` passes the pointers on untested.
struct ParameterComponentsOptions {
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter = std::make_shared<NullObjectMidiEventFormatter>();
    std::shared_ptr<ParameterUpdatePublisher> parameterPublisher =
        std::make_shared<ParameterUpdatePublisherNullObject>();
    std::shared_ptr<const SegmentedValueDifferenceCalculator> segmentedValueDiffer =
        std::make_shared<SegmentedValueDifferNullObject>();
    // Weak, so the owner has to keep the delegate alive. It can also be set after `build`.
    std::weak_ptr<ParameterViewModelUpdateDelegate> parameterViewModelUpdateDelegate{};
    std::shared_ptr<UndoTransaction> undoTransaction = std::make_shared<UndoTransactionNullObject>();
    /// May be null.
    std::shared_ptr<AccessibilityAnnouncementService> axAnnouncementService{};
    // By default all inspectors share this one, which lets a value copied in one be pasted in
    // another. Pass a separate clipboard to keep them apart.
    std::shared_ptr<InspectorClipboard> clipboard = InspectorClipboard::shared();
    std::shared_ptr<MessageCollector> messageCollector = std::make_shared<NullMessageCollector>();
};

/// Wires view models, a presenter and an update controller to a store. The controller keeps all of them alive, so the
/// builder can be dropped. The view models stay blank until the first `update()`.
class ParameterComponentsBuilder {
public:
    /// Makes one view model for each case of `ParameterID`.
    template <CaseIterable ParameterID>
    ParameterComponentsBuilder& build(const std::shared_ptr<ParameterStore>& store,
                                      const ParameterComponentsOptions& options = {}) {
        // The vector's constructor converts each case, so the cases must be convertible to
        // `RawParameterID`.
        const auto cases = allCases<ParameterID>();
        return build(store, std::vector<RawParameterID>(cases.begin(), cases.end()), options);
    }

    // Returns this builder for chaining. The result of a call on a temporary builder must be
    // copied within the same statement.
    ParameterComponentsBuilder& build(const std::shared_ptr<ParameterStore>& store,
                                      const std::vector<RawParameterID>& parameterIDs,
                                      const ParameterComponentsOptions& options = {});

    /// Only after `build`.
    void setParameterViewModelUpdateDelegate(std::weak_ptr<ParameterViewModelUpdateDelegate> delegate);

    // A reference to the member: it changes with the next `build` and ends with the builder. Copy
    // the pointer to keep the object.
    const std::shared_ptr<ParameterListViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<ParameterUpdateController>& controller() const { return controller_; }

private:
    std::shared_ptr<ParameterListViewModel> viewModel_ = std::make_shared<ParameterListViewModel>();
    std::shared_ptr<ParameterUpdateController> controller_ = std::make_shared<NullParameterUpdateController>();
    // Null until `build`, by which the delegate's setter knows that it was called too early.
    std::shared_ptr<ParameterPresenter> presenter_;
};

} // namespace zq
