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
    endUpdate(editedParameterID_);
}

void ProductionParameterUpdateController::update() {
    const auto self = weak_from_this().lock();
    messageCollector_->sendUpdateToDelegate();
    store_->update();
}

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

void ProductionParameterUpdateController::setParameter(const ClockParameterSetRequest& request) {
    const auto self = beginEdit(request.parameterID);
    store_->setParameter(request);
}

void ProductionParameterUpdateController::changeParameter(const NumericParameterChangeRequest& request) {
    const auto self = beginEdit(request.parameterID);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::changeParameterWithoutLCDUpdate(
    const NumericParameterChangeRequest& request) {
    const auto self = beginEdit(request.parameterID, false);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::changeParameter(const ClockParameterChangeRequest& request) {
    const auto self = beginEdit(request.parameterID);
    store_->changeParameter(request);
}

void ProductionParameterUpdateController::endUpdate(Int parameterID) {
    if (!undoTransaction_.hasOpenUndoTransaction)
        return;
    const auto self = weak_from_this().lock();
    store_->endUpdate(parameterID);
    presenter_->endUpdate();
    undoTransaction_.close();
}

void ProductionParameterUpdateController::paste(const ParameterViewModel& to, bool isLength) {
    const auto self = weak_from_this().lock();
    const Int parameterID = to.id;
    const bool wasEditing = undoTransaction_.hasOpenUndoTransaction;
    clipboard_->paste(to, *this, isLength);
    if (!wasEditing)
        endUpdate(parameterID);
}

} // namespace zq
