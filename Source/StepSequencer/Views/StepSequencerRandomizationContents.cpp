/*
 * Lays out one page of randomization settings with its action buttons, and explains the buttons in
 * a single footer. The constructor builds all rows and buttons once, with two labels that could
 * each carry the footer. refresh() then hides the settings sections whose parameters are hidden,
 * picks the text from the state's edit mode and value mode, and shows it in the label under the
 * last group of buttons on offer. The delegate is asked only which actions are enabled, and the
 * state is only read here.
 */
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationContents.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/StepSequencer/EditModeTraits.h"
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"

namespace zq {

namespace {

using enum StepSequencerRandomizationParameterID;

// One explanation in two wordings, for a single row and for a whole pattern. It holds keys rather
// than finished strings; footerText() turns the chosen key into text by calling it.
struct Footer {
    LocalizedKey row;
    LocalizedKey pattern;
};

constexpr Footer probabilityFooter{
    LocalizedKey{"Randomize the values of all steps in the row according to the Probability amount.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"},
    LocalizedKey{"Randomize the values of all steps in the targeted rows according to the Probability amount.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"}};
constexpr Footer offsetFooter{
    LocalizedKey{"Offset the values of all steps in the row by a random amount ±.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"},
    LocalizedKey{"Offset the values of all steps in the targeted rows by a random amount ±.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"}};
constexpr Footer rangeFooter{
    LocalizedKey{"Generate random values within the specified range for all steps in the row.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"},
    LocalizedKey{"Generate random values within the specified range for all steps in the targeted rows.",
                 "footer help text in a step sequencer popover for configuring randomization parameters"}};

const Footer* footerFor(const ZQStepSequencerRandomizationState& state) {
    // This check has to come first, because an edit mode at or past `count` is no real mode to
    // look up traits for. Such a state gets no footer.
    if (state.editMode() >= EditMode::count)
        return nullptr;
    // Probability-only modes are settled before the value mode is looked at, so whatever value
    // mode the state still holds cannot bring up the offset or range text. For other edit modes, a
    // value mode that is neither offset nor range gives null.
    if (editModeTraits(state.editMode()).isProbabilityOnly)
        return &probabilityFooter;
    return state.valueMode() == offsetValueMode  ? &offsetFooter
           : state.valueMode() == rangeValueMode ? &rangeFooter
                                                 : nullptr;
}

// Two parameters share this row, one for each bound. The edit type is fixed when the row is built:
// bounds are typed as notes if the edit mode formats its range as notes, and as decimals
// otherwise. A later change of edit mode would need a new page.
QWidget* rangeRow(const ParameterRows& row, ZQStepSequencerEditMode editMode) {
    const bool showsNotes = editModeTraits(editMode).rangeFormatter == NumericFormatterType::note;
    return row.range(rangeLowerBound, rangeUpperBound, localized("Range", "Step Sequencer randomization option"),
                     "rangeLowerBound", "rangeUpperBound",
                     {.leftAccessibilityLabel = localized("Range Lower Bound", "Step Sequencer randomization option"),
                      .rightAccessibilityLabel = localized("Range Upper Bound", "Step Sequencer randomization option"),
                      .editType = showsNotes ? NumericEditType::note : NumericEditType::decimal});
}

} // namespace

StepSequencerRandomizationContents::StepSequencerRandomizationContents(
    RandomizationPage page, ZQStepSequencerRandomizationContext context,
    std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate)
    : page_(std::move(page)),
      context_(context),
      randomizationDelegate_(std::move(randomizationDelegate)),
      upperFooter_(formFooter()),
      lowerFooter_(formFooter()) {
    // Reads `page_`, not `page`, whose pointers were moved away in the initializer list.
    const ParameterRows row{page_.viewModel, page_.controller};
    const auto button = [&](StepSequencerRandomizationParameterID id, const char* identifier, const char* help) {
        return quickHelpID(row.button(id, std::nullopt, identifier), help);
    };

    probabilitySection_ = formSection({
        quickHelpID(
            row.scrubber(probability, localized("Probability", "Step Sequencer randomization option"), "probability"),
            "SEQ_112_RandomProbabilityField"),
    });
    valuesSection_ = formSection({
        quickHelpID(row.menu(mode, localized("Mode", "Step Sequencer randomization option"), "mode"),
                    "SEQ_113_RandomModeMenu"),
        quickHelpID(row.scrubber(offset, localized("Offset", "Step Sequencer randomization option"), "offset"),
                    "SEQ_114_RandomOffsetField"),
        quickHelpID(rangeRow(row, page_.state->editMode()), "SEQ_115_RandomRangeFields"),
    });
    // Every button is built whatever the context, and refresh() does not touch their visibility.
    // Each group carries its own footer label, so that the text can sit below whichever group
    // comes last.
    QWidget* patternAndRowActions =
        formSection({button(performRandomizePatternAll, "randomize", "SEQ_116_RandomPatternEditModeBtn"),
                     button(performRandomizeRow, "randomize", "SEQ_120_RandomRowEditModeBtn")},
                    {.footer = upperFooter_});
    QWidget* notesAndAutomationActions =
        formSection({button(performRandomizePatternNotes, "randomizeNotes", "SEQ_117_RandomNoteRowBtn"),
                     button(performRandomizePatternAutomation, "randomizeAutomation", "SEQ_118_RandomAutoRowBtn")},
                    {.footer = lowerFooter_});

    setLayout(vStackLayout({form({probabilitySection_, valuesSection_, patternAndRowActions, notesAndAutomationActions},
                                 {.spacing = 10, .padding = 10})}));
    // These two parameters drive refresh(): their visibility decides which sections show, and a
    // new mode also calls for another footer text.
    observe(*row.parameter(mode));
    observe(*row.parameter(probability));
}

void StepSequencerRandomizationContents::refresh() {
    // The `zq::` is needed, since inside a member function the plain name would find
    // QWidget::isVisible(), which takes no arguments.
    zq::isVisible(*probabilitySection_, page_.viewModel->parameter(probability)->isVisible());
    // The mode parameter speaks for the whole section, including the offset and range rows.
    zq::isVisible(*valuesSection_, page_.viewModel->parameter(mode)->isVisible());

    const std::string text = footerText();
    // Both labels get the same text, but only the chosen one may show. For a pattern with notes
    // enabled that is the lower label; for a row it is the upper one. An empty text hides both.
    const Label* footer = offersNotesOrAutomation() ? lowerFooter_ : upperFooter_;
    for (Label* label : {upperFooter_, lowerFooter_}) {
        label->setText(text);
        zq::isVisible(*label, label == footer && !text.empty());
    }
}

std::string StepSequencerRandomizationContents::footerText() const {
    const Footer* footer = footerFor(*page_.state);
    if (!footer)
        return {};
    return context_ == ZQStepSequencerRandomizationContext::row ? footer->row() : footer->pattern();
}

bool StepSequencerRandomizationContents::offersNotesOrAutomation() const {
    using Action = ZQStepSequencerRandomizationAction;
    // A delegate that is gone counts as offering nothing, which leaves the footer in the upper
    // label. The lambda dereferences the pointer unchecked, so the `delegate &&` test must stay
    // ahead of both calls to it.
    const auto delegate = randomizationDelegate_.lock();
    const auto offers = [&](Action action) { return delegate->randomizationEnabled(action, page_.state->editMode()); };
    return delegate && context_ == ZQStepSequencerRandomizationContext::pattern &&
           (offers(Action::notes) || offers(Action::automation));
}

} // namespace zq
