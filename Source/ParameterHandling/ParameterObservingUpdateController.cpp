/*
 * Sends a typed text ahead of the next switch or menu choice: a change of the observed value
 * raises a flag, and `setAfterPendingText` sends the text if the flag is up, then the request,
 * then lowers the flag.
 */
#include "ZQApplication/ParameterHandling/ParameterObservingUpdateController.h"

namespace zq {

ParameterObservingUpdateController::ParameterObservingUpdateController(
    std::shared_ptr<ParameterViewModel> observedParameter, std::shared_ptr<ParameterUpdateController> updateController)
    : wrapped_(std::move(updateController)), observedParameter_(std::move(observedParameter)) {
    // The first delivery is skipped, so that subscribing alone does not raise the flag.
    subscription_ = observedParameter_->value.publisher().dropFirst().subscribe(
        [this](const ParameterValueType&) { *observedParameterNeedsUpdate_ = true; });
}

template <class Request>
void ParameterObservingUpdateController::setAfterPendingText(const Request& request) {
    // Sending can destroy this controller, so after the first send only these copies and the
    // request are used.
    const auto wrapped = wrapped_;
    const auto isPending = observedParameterNeedsUpdate_;
    // A mixed selection shows one name, which must not overwrite the others.
    if (*isPending && !observedParameter_->hasMixedValue())
        wrapped->setParameter(observedParameter_->changeRequest(observedParameter_->stringValue()));
    wrapped->setParameter(request);
    *isPending = false;
}

void ParameterObservingUpdateController::setParameter(const BoolParameterChangeRequest& request) {
    setAfterPendingText(request);
}

void ParameterObservingUpdateController::setParameter(const SelectableParameterChangeRequest& request) {
    setAfterPendingText(request);
}

} // namespace zq
