/*
 * Puts a display of two fields over a note chooser, both working on one shared model. A picked
 * note goes to the model's setNote(), while choosing a field goes through LowHighNoteController.
 * The way back is refresh(), which hands the chooser the note of whichever parameter is being
 * edited.
 */
#include "ZQApplication/PropertyViews/Range/LowHighNoteEdit.h"

#include "ZQApplication/Controls/Keypad/NumericInputDisplay.h"
#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Controls/NoteSelection.h"
#include "ZQApplication/Controls/Presentation.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteModel.h"

#include <QPainter>

namespace zq {

// The chooser's first note and its callback are both taken from model_, so model_ must stay
// declared before chooser_. The callback holds its own shared pointer to the model rather than
// `this`.
LowHighNoteEdit::LowHighNoteEdit(std::shared_ptr<LowHighNoteModel> lowHighNoteModel, const std::string& title)
    : model_(std::move(lowHighNoteModel)),
      chooser_(new SimpleNoteSelectionView("", false, model_->parameter()->noteValue(),
                                           [model = model_](const ChromaticNote& note) { model->setNote(note); })) {
    auto* display = new NumericInputDefaultDisplayFieldView(model_->inputFieldModel,
                                                            std::make_shared<LowHighNoteController>(model_));
    numericInputFieldDisplayLabels(*display, InputFieldDisplayLabels::lowHigh);
    setLayout(vStackLayout({platter(display, Color::hostNamed("NumPadPlatter"), 8, {8, 7, 0, 7}), {chooser_, 1}},
                           {.padding = {16, 10}}));
    setEnvironment(*this, maximumTextScale, firstAccessibilityTextScale);
    accessibilityLabel(*this, title);
    observe(*model_);
    observe(*model_->lowParameter);
    observe(*model_->highParameter);
}

QSize LowHighNoteEdit::sizeHint() const {
    return {scaled(325, *this), scaled(356, *this)};
}

void LowHighNoteEdit::refresh() {
    chooser_->setNote(model_->parameter()->noteValue());
}

void LowHighNoteEdit::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), qColor(Color::contentBackground()));
}

void LowHighNoteEdit::hideEvent(QHideEvent*) {
    // Clearing the index on hiding lets the next applyInitialIndex() choose a field again.
    model_->resetInitialIndex();
}

} // namespace zq
