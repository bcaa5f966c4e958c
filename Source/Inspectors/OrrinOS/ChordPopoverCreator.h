#pragma once

#include "ZQApplication/Host/Chord/ChordPopoverActionsDelegate.h"
#include "ZQApplication/Inspectors/OrrinOS/ChangeSizingPopover.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

namespace zq {

/// Puts a chord popover around the view model and controller of a `ChordInspectorInteractor`.
class ChordPopoverCreator {
public:
    /// Without a delegate the keys that move, close and play do nothing.
    explicit ChordPopoverCreator(std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate = {})
        : chordPopoverActionsDelegate_(std::move(chordPopoverActionsDelegate)) {}

    /// It is not shown yet.
    ChordPopover createPopover(const std::shared_ptr<ParameterListViewModel>& viewModel,
                               const std::shared_ptr<ParameterUpdateController>& controller) const;

    /// Only reports that it is not supported: the desktop makes a new popover instead.
    void exchangeInChordPopover(ChangeSizingPopover& viewController,
                                const std::shared_ptr<ParameterListViewModel>& viewModel,
                                const std::shared_ptr<ParameterUpdateController>& controller) const;

private:
    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate_;
};

} // namespace zq
