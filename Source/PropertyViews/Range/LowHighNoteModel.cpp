/*
 * Keeps the parameter being edited in step with the selected field, and sends picked notes to the
 * host for that parameter. Changes of selectedIndex arrive through the subscription and end in
 * selectParameter(). The fields' texts flow separately, from the two parameters through textsOf().
 */
#include "ZQApplication/PropertyViews/Range/LowHighNoteModel.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

namespace {

using Texts = std::vector<std::string>;

/// Each side delivers before it stores, so it pairs its new value with the other's stored one.
Publisher<Texts> textsOf(const std::shared_ptr<ParameterViewModel>& low,
                         const std::shared_ptr<ParameterViewModel>& high) {
    // If low changes from "C2" to "D2" while high holds "C4", this gives {"D2", "C4"}.
    const auto withNewLow = [high](const ParameterValueType& value) {
        return Texts{value.stringValue(), high->value().stringValue()};
    };
    const auto withNewHigh = [low](const ParameterValueType& value) {
        return Texts{low->value().stringValue(), value.stringValue()};
    };
    return low->value.publisher().map(withNewLow).merge(high->value.publisher().map(withNewHigh));
}

} // namespace

// The arguments are moved from, so textsOf() reads the members. subscription_ is declared last:
// what its callback touches is built before it and destroyed after it.
LowHighNoteModel::LowHighNoteModel(std::shared_ptr<ParameterViewModel> low, std::shared_ptr<ParameterViewModel> high,
                                   std::shared_ptr<ParameterUpdateController> controller, Int index)
    : lowParameter(std::move(low)),
      highParameter(std::move(high)),
      inputFieldModel(std::make_shared<NumericInputDisplayViewModel>(textsOf(lowParameter, highParameter), index,
                                                                     defaultValueEditConfig)),
      controller_(std::move(controller)),
      subscription_(inputFieldModel->selectedIndex.subscribe([this](Int selected) { selectParameter(selected); })) {}

void LowHighNoteModel::selectParameter(Int index) {
    // Index 1 alone means high; 0 and -1 both give low.
    parameter = index == 1 ? highParameter : lowParameter;
}

void LowHighNoteModel::setNote(const ChromaticNote& note) {
    controller_->setParameter(parameter()->changeRequest(Number(note.midi())));
}

LowHighNoteModel& LowHighNoteModel::applyInitialIndex(Int index) {
    // The test is whether an index was applied, not which: after 0, a call with 1 changes nothing.
    if (!initialIndex_) {
        initialIndex_ = index;
        inputFieldModel->selectField(index);
    }
    return *this;
}

void LowHighNoteController::selectField(Int index) {
    viewModel_->inputFieldModel->selectField(index);
    viewModel_->selectParameter(index);
}

} // namespace zq
