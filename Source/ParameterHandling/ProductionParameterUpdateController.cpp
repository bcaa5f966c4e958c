/*
 * Passes the requests of an inspector to the store and brackets each continuous edit as one undo
 * step. `beginEdit` opens the transaction and the presenter's cycle before the store changes
 * anything, and `endUpdate` ends the edit in the store, then in the presenter, and closes the
 * transaction last. New edits are dropped while `isShown()` is false, but an open one can still be
 * ended.
 */
#include "ZQApplication/ParameterHandling/ProductionParameterUpdateController.h"

#include "ZQApplication/ParameterHandling/ParameterPresenter.h"

namespace zq {

ProductionParameterUpdateController::ProductionParameterUpdateController(
    std::shared_ptr<ParameterStore> parameterStore, std::shared_ptr<ParameterPresenter> presenter,
    std::shared_ptr<UndoTransaction> undoTransaction, std::shared_ptr<InspectorClipboard> clipboard,
    std::shared_ptr<MessageCollector> messageCollector)
    : store_(std::move(parameterStore)),
      presenter_(std::move(presenter)),
      undoTransaction_(std::move(undoTransaction)),
      clipboard_(std::move(clipboard)),
      messageCollector_(std::move(messageCollector)) {}

ProductionParameterUpdateController::~ProductionParameterUpdateController() {
    // Ends an edit that is still open, under the number it last used; without one this returns at
    // once.
    endUpdate(editedParameterID_);
}

void ProductionParameterUpdateController::update() {
    // Held to the end, as either call below may release the last owner of this controller.
    const auto self = weak_from_this().lock();
    messageCollector_->sendUpdateToDelegate();
    store_->update();
}

// The caller must keep the result in a named local until its store call is over, as that call can
// release the controller. It is null if no shared pointer owns the controller.
std::shared_ptr<void> ProductionParameterUpdateController::beginEdit(Int parameterID, bool showsInDisplay) {
    auto self = weak_from_this().lock();
    editedParameterID_ = parameterID;
    undoTransaction_.open();
    if (showsInDisplay)
        presenter_->beginUpdate(parameterID);
    else
        presenter_->beginUpdateWithoutLCDUpdate(parameterID);
    return self;
}

void ProductionParameterUpdateController::triggerAction(const ActionParameterRequest& request) {
    if (isShown())
        store_->triggerAction(request);
}

void ProductionParameterUpdateController::setParameter(const ClockParameterSetRequest& request) {
    if (!isShown())
        return;
    const auto self = beginEdit(request.parameterID);
    store_->setParameter(request);
}

void ProductionParameterUpdateController::changeParameter(const NumericParameterChangeRequest& request) {
    if (!isShown())
        return;
    const auto self = beginEdit(request.parameterID);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::changeParameterWithoutLCDUpdate(
    const NumericParameterChangeRequest& request) {
    if (!isShown())
        return;
    const auto self = beginEdit(request.parameterID, false);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::changeParameter(const ClockParameterChangeRequest& request) {
    if (!isShown())
        return;
    const auto self = beginEdit(request.parameterID);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::endUpdate(Int parameterID) {
    // An open transaction is what marks an edit, so a second end does nothing.
    if (!undoTransaction_.hasOpenUndoTransaction)
        return;
    const auto self = weak_from_this().lock();
    store_->endUpdate(parameterID);
    // The last snapshot of an inspector that is not shown would write its sections over those of the one shown.
    if (isShown())
        presenter_->endUpdate();
    else
        presenter_->endUpdateWithoutPresenting();
    undoTransaction_.close();
}

void ProductionParameterUpdateController::paste(const ParameterViewModel& to, bool isLength) {
    if (!isShown())
        return;
    const auto self = weak_from_this().lock();
    // Both are read before the paste, which can destroy `to` and can itself begin an edit through
    // `*this`.
    const Int parameterID = to.id;
    const bool wasEditing = undoTransaction_.hasOpenUndoTransaction;
    clipboard_->paste(to, *this, isLength);
    // An edit that the paste began ends here, while one that was already open is left to whoever
    // began it.
    if (!wasEditing)
        endUpdate(parameterID);
}

} // namespace zq
