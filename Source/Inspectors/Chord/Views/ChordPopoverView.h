#pragma once

#include "ZQApplication/Host/Chord/ChordPopoverActionsDelegate.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

/// The content of the chord popover. It asks the host to close it when the last chord leaves the selection.
///
/// Tab in the name field moves to another chord, so here the up and down arrows lead through the controls.
class ChordPopoverView : public View<> {
public:
    ChordPopoverView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                     const std::shared_ptr<ParameterUpdateController>& controller,
                     std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate_;
    ChordPopoverSessionStateHandlingViewModifier sessionHandling_;
    std::shared_ptr<ParameterViewModel> count_;
    std::string shownCount_;
};

} // namespace zq
