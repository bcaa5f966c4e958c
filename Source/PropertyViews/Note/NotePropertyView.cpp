/*
 * Shows a note parameter in a box and sends edits to it as MIDI numbers. The overlay handles drags
 * and clicks and creates the popover; picks in the popover and changes of the row's note model
 * both end in the same kind of edit. What is displayed is read back from the parameter, in the
 * popover's refresh and in the row's, so the parameter stays the one source of the shown note.
 */
#include "ZQApplication/PropertyViews/Note/NotePropertyView.h"

#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/Presentation.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

namespace zq {

namespace {

/// The chooser under the name of the note that the host reports. It stays open after a pick.
class NoteSelectionPopover final : public View<> {
public:
    // The edits are captured by value, so the chooser's callback keeps what it needs after the
    // constructor's argument is gone.
    explicit NoteSelectionPopover(const ParameterEdits& edits)
        : parameter_(edits.parameter),
          title_(inputPopoverTitle()),
          chooser_(new SimpleNoteSelectionView(std::nullopt, false, parameter_->noteValue(),
                                               [edits](const ChromaticNote& note) { edits.set(note.midi()); })) {
        QWidget* content = vStack({title_, {chooser_, 1}}, {.padding = inputPopoverPadding});
        setLayout(vStackLayout({addDoneButtonToToolbarInSheet(content)}));
        setEnvironment(*this, maximumTextScale, firstAccessibilityTextScale);
        observe(*parameter_);
    }

    QSize sizeHint() const override { return {scaled(325, *this), scaled(256, *this)}; }

private:
    // Title and chooser both take the parameter's note, not the one just clicked, so they agree
    // even when the note was changed elsewhere.
    void refresh() override {
        title_->setText(parameter_->noteValue().labelWithOctave());
        chooser_->setNote(parameter_->noteValue());
    }

    // Stays declared before the chooser, whose initialiser reads the starting note through it.
    std::shared_ptr<ParameterViewModel> parameter_;
    Label* title_;
    SimpleNoteSelectionView* chooser_;
};

} // namespace

// The note model starts on the parameter's present note. Its own callback is empty because the
// subscription below does the sending; filling in both would send each note twice.
NotePropertyView::NotePropertyView(std::string label, const std::shared_ptr<ParameterViewModel>& parameter,
                                   const std::shared_ptr<ParameterUpdateController>& controller,
                                   const std::string& accessibilityIdentifier, const NoteOptions& options)
    : BoxedRow(label, parameter, accessibilityIdentifier, options.boxWidth, options.valueAlignment),
      noteModel_(parameter->noteValue(), parameter->noteValue(), [](const ChromaticNote&) {}) {
    const ParameterEdits edits{parameter, controller};
    // The label can be moved here because the base class has already received its copy.
    overlay_ = dragAndTapCustomOverlay(*this, std::move(label), edits, true, nullptr,
                                       [edits] { return new NoteSelectionPopover(edits); });
    overlay_->setArea(boxArea());
    // The first value is the note the model was built with. Without dropFirst, creating the row
    // would send the parameter its own note as an edit. A model without a current note sends
    // nothing.
    retain(noteModel_.currentNote.publisher().dropFirst().subscribe([edits](const auto& note) {
        if (note)
            edits.set(note->midi());
    }));
}

void NotePropertyView::refreshControl() {
    // A selection with differing notes has no single text to show, so the placeholder stands in
    // for the value.
    const bool isMixed = parameter()->hasMixedValue();
    overlay_->refresh();
    setContent({.value = isMixed ? mixedSelectionPlaceholder : parameter()->stringValue(),
                .showsMixedValue = isMixed,
                .accessibilityValue = parameter()->accessibilityValue()});
}

} // namespace zq
