#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Controls/Keypad/NumericInputDisplayViewModel.h"
#include "ZQApplication/Host/ChromaticNote.h"

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

/// Edits a low and a high note through a display of two fields: a picked note goes to the selected field's parameter.
/// It imposes no order on the two.
class LowHighNoteModel : public Observable {
public:
    /// `index` is the field selected at first: 0 low, 1 high, -1 none, which edits the low note.
    LowHighNoteModel(std::shared_ptr<ParameterViewModel> low, std::shared_ptr<ParameterViewModel> high,
                     std::shared_ptr<ParameterUpdateController> controller, Int index);

    const std::shared_ptr<ParameterViewModel> lowParameter;
    const std::shared_ptr<ParameterViewModel> highParameter;
    /// The one of the two that is being edited.
    Published<std::shared_ptr<ParameterViewModel>> parameter{this};
    const std::shared_ptr<NumericInputDisplayViewModel> inputFieldModel;

    void selectParameter(Int index);
    void setNote(const ChromaticNote& note);
    /// Selects that field; later calls do nothing until `resetInitialIndex()`.
    LowHighNoteModel& applyInitialIndex(Int index);
    void resetInitialIndex() { initialIndex_.reset(); }

private:
    std::shared_ptr<ParameterUpdateController> controller_;
    std::optional<Int> initialIndex_;
    Subscription subscription_;
};

/// What the display of a note pair drives. Notes are picked, not typed, so every key is ignored.
class LowHighNoteController final : public NumericInputController, public NumericDisplayMultifieldController {
public:
    explicit LowHighNoteController(std::shared_ptr<LowHighNoteModel> viewModel) : viewModel_(std::move(viewModel)) {}

    void selectField(Int index) override;

private:
    std::shared_ptr<LowHighNoteModel> viewModel_;
};

} // namespace zq
