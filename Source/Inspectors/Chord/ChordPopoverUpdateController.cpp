/*
 * Passes changes from the popover on to the update controller, but first commits a name whose text
 * differs from the stored one. The order matters: sent the other way round, the old text would
 * replace the chord that the button or menu has just changed.
 */
#include "ZQApplication/Inspectors/Chord/ChordPopoverUpdateController.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

ChordPopoverUpdateController::ChordPopoverUpdateController(std::shared_ptr<ParameterUpdateController> controller,
                                                           std::shared_ptr<ParameterViewModel> name,
                                                           std::shared_ptr<TextPropertyViewModel> text)
    : parameterUpdateContoller(std::move(controller)), nameParameter(std::move(name)), textViewModel(std::move(text)) {}

void ChordPopoverUpdateController::setParameter(const SelectableParameterChangeRequest& request) {
    // Committing may end this object, so the controller is held locally and used from here on.
    const auto controller = parameterUpdateContoller;
    commitPendingName();
    controller->setParameter(request);
}

void ChordPopoverUpdateController::setParameter(const BoolParameterChangeRequest& request) {
    const auto controller = parameterUpdateContoller;
    // With a name pending, a button that showed on would ask for off. The request is replaced by
    // one for on, since the new chord has not been shown yet.
    controller->setParameter(commitPendingName() ? BoolParameterChangeRequest{request.parameterID, true, -1} : request);
}

bool ChordPopoverUpdateController::commitPendingName() const {
    if (textViewModel->text() == nameParameter->stringValue())
        return false;
    parameterUpdateContoller->setParameter(nameParameter->changeRequest(textViewModel->text()));
    return true;
}

} // namespace zq
