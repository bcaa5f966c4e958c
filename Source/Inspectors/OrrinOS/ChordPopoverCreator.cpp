/*
 * Assembles a hidden chord popover from a parameter list and an update controller. The chord view
 * works through a controller that wraps the given one together with the name parameter, while the
 * popover itself watches the bass note parameter to choose its height.
 */
#include "ZQApplication/Inspectors/OrrinOS/ChordPopoverCreator.h"

#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverView.h"
#include "ZQApplication/ParameterHandling/ParameterObservingUpdateController.h"
#include "ZQApplication/Platform/Assert.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {

ChordPopover ChordPopoverCreator::createPopover(const std::shared_ptr<ParameterListViewModel>& viewModel,
                                                const std::shared_ptr<ParameterUpdateController>& controller) const {
    const auto observing =
        std::make_shared<ParameterObservingUpdateController>(viewModel->parameter(ChordParameterID::name), controller);
    // The chord view is created without a parent; the popover's constructor adopts it, so Qt
    // deletes it along with the window.
    ChordPopover popover(
        new ChangeSizingPopover(*viewModel->parameter(ChordParameterID::bassNote),
                                new ChordPopoverView(viewModel, observing, chordPopoverActionsDelegate_)));
    popover->setWindowTitle(qString(localized("Chord")));
    return popover;
}

void ChordPopoverCreator::exchangeInChordPopover(ChangeSizingPopover&, const std::shared_ptr<ParameterListViewModel>&,
                                                 const std::shared_ptr<ParameterUpdateController>&) const {
    Assert::unreachable("not supported yet on this platform!");
}

} // namespace zq
