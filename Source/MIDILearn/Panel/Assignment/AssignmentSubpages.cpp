/*
 * Lays out the pages for an assignment's context, MIDI control, feedback and value. Each
 * constructor sets a title and hands its sections to `setSections`, with footers that explain the
 * rows above them. The two explanation functions only choose text. The value page also keeps the
 * provider's last recipe in a slot that two closures share: one empties it when the store has been
 * read again, the other fills it on demand.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentSubpages.h"

#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/MIDILearn/Engine/AssignmentTexts.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/HelpFooter.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnValueEditingViewProvider.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"

namespace zq {

namespace {

using enum MIDILearnAssignmentParameterID;

/// Above a first section that has no header.
constexpr int headerlessTopMargin = 20;

// When pinning is possible, the pinned text comes first and the focused one follows after a blank
// line. Otherwise the focused text leads and the second paragraph says how to make pinning
// possible.
std::string trackModeExplanation(bool canBePinned) {
    const std::string focused =
        localized("Focused track assignments apply to the currently focused track if it contains the parameter.");
    if (canBePinned)
        return localized("Pinned assignments apply to the specific track or plug-in instance.") + "\n\n" + focused;
    return focused + "\n\n" +
           localized("To pin the assignment to a specific track, focus a track that contains the parameter.");
}

std::string midiBehaviorExplanation(const std::string& menuLabel) {
    using enum MIDILearnAssignmentMidiBehavior::Behavior;
    // The table holds keys, and a text is looked up only for the entry that matches. Toggle and
    // continuous toggle share one text.
    static constexpr std::pair<MIDILearnAssignmentMidiBehavior::Behavior, LocalizedKey> explanations[]{
        {continuous, LocalizedKey{"For controls such as knobs, faders, wheels, and touch strips."}},
        {relative, LocalizedKey{"For endless rotary encoders."}},
        {toggle, LocalizedKey{"For buttons and switches."}},
        {continuousToggle, LocalizedKey{"For buttons and switches."}},
        {trigger, LocalizedKey{"For buttons that only send a message when pressed."}},
    };
    for (const auto& [behavior, explanation] : explanations) {
        // The caller has only the label of the selected menu item, so the behavior is found by
        // comparing labels. A match needs the menu to use exactly the wording of `menuLabel`.
        if (menuLabel == MIDILearnAssignmentMidiBehavior::menuLabel(behavior))
            return explanation();
    }
    // A label that matches no entry gives an empty text, and the footer then takes no room.
    return {};
}

} // namespace

MIDILearnAssignmentContextView::MIDILearnAssignmentContextView(std::shared_ptr<ParameterListViewModel> viewModel,
                                                               std::shared_ptr<ParameterUpdateController> controller)
    : AssignmentPage({std::move(viewModel), std::move(controller)}, "context") {
    // Makes one toggle, drawn as a checklist entry, for each track mode. It captures by reference,
    // so it is for use within this constructor only.
    const auto choice = [&](AssignmentRows::ID id, const std::string& label, const std::string& subLabel,
                            const char* identifier) {
        return row.toggle(id, label, identifier,
                          {.subLabel = subLabel, .propertyToggleStyle = PropertyToggleStyle::checklist});
    };
    // Starts without a label, which the binding below fills in from the track number: for 3 it
    // becomes "Pinned to Track 3".
    auto* pinned = choice(trackModeIsPinnedToTrack, {}, localized("Available in this project"), "pinnedToTrack");
    bound(pinned, {row.parameter(trackNumber).get()}, [this, pinned] {
        pinned->setLabel(formatted(localized("Pinned to Track %@"), {row.stringValue(trackNumber)}));
    });

    followTitle(orvidControlHeader);
    setSections({new AssignmentSection({pinned, choice(trackModeIsFocusedTrack, localized("Focused Track"),
                                                       localized("Available in all projects"), "focusedTrack")},
                                       {.header = formHeader(localized("Channel Strip Behavior")),
                                        .footer = row.footer({trackModeIsPinnedToTrack}, [this] {
                                            // The visibility of the pinned toggle's parameter
                                            // tells whether pinning is possible, so the text
                                            // agrees with the row above it.
                                            return trackModeExplanation(
                                                row.parameter(trackModeIsPinnedToTrack)->isVisible());
                                        })})});
}

MIDILearnAssignmentMidiControlView::MIDILearnAssignmentMidiControlView(
    std::shared_ptr<ParameterListViewModel> viewModel, std::shared_ptr<ParameterUpdateController> controller)
    : AssignmentPage({std::move(viewModel), std::move(controller)}, "midiControl") {
    followTitle(midiControllerViewHeader);
    // The placeholder is read once, while the page is built; the title, in contrast, follows its
    // parameter.
    setSections(
        {
            new AssignmentSection({row.menu(midiControllerPort, localized("Port"), "port")},
                                  {.footer = formFooter(localized("Choose the MIDI port for the assignment."))}),
            new AssignmentSection(
                {row.text(midiControllerName, localized("Name"), "name",
                          {.placeholder = row.stringValue(midiControlNamePlaceholder)})},
                {.footer = formFooter(localized(
                     "The name applies to all assignments for this MIDI message on this channel and port."))}),
        },
        headerlessTopMargin);
}

MIDILearnAssignmentSendFeedbackView::MIDILearnAssignmentSendFeedbackView(
    std::shared_ptr<ParameterListViewModel> viewModel, std::shared_ptr<ParameterUpdateController> controller)
    : AssignmentPage({std::move(viewModel), std::move(controller)}, "midiFeedback") {
    // This footer does not come from `row.footer`, so it needs the `observe` call below to follow
    // the text.
    auto* footer =
        new HelpFooter(AssignmentTexts::feedbackHelpLink, [this] { return row.stringValue(midiFeedbackText); });
    footer->observe(*row.parameter(midiFeedbackText));

    navigationTitle(*this, localized("MIDI Feedback"));
    setSections({new AssignmentSection({row.toggle(midiFeedback, localized("Send Value"), "sendFeedback")},
                                       {.footer = footer})},
                headerlessTopMargin);
}

MIDILearnAssignmentValueView::MIDILearnAssignmentValueView(
    std::shared_ptr<ParameterListViewModel> viewModel, std::shared_ptr<ParameterUpdateController> controller,
    std::shared_ptr<MIDILearnValueEditingViewProvider> valueEditingViewProvider)
    : AssignmentPage({std::move(viewModel), std::move(controller)}, "value") {
    // Follows the behavior menu: choosing another item replaces the explanation beneath it.
    QWidget* explanation = row.footer({midiBehavior}, [this] {
        return midiBehaviorExplanation(row.parameter(midiBehavior)->labelsOfSelectedMenuItem().label);
    });
    // The provider reads the host's assignment for itself, so it is asked only once after each time the store has
    // read it. Otherwise a refresh could bring an editor for settings that the rows beside it do not show yet, as when
    // the host has changed the assignment behind the page.
    const auto chosen = std::make_shared<std::optional<ViewRecipe>>();
    // The page holds on to this observation. The closure shares ownership of the slot and does not
    // refer to the page.
    retain(row.viewModel->storeDidUpdate.observe([chosen] { chosen->reset(); }));
    auto* editor = new SwappedContent<ViewRecipe>(
        [chosen, provider = std::move(valueEditingViewProvider)] {
            // The slot is empty before the first question and after each store update. In between,
            // the same recipe is returned however often the content is asked for.
            if (!*chosen)
                *chosen = provider->makeValueEditingView();
            return **chosen;
        },
        &ViewRecipe::make);
    editor->observe(row.viewModel->storeDidUpdate);
    // Set on the surrounding widget, so that it is in place whichever editor the provider
    // supplies.
    numericInputDecimalSeparator(*editor, decimalSeparator());

    navigationTitle(*this, localized("Value"));
    setSections({
        new AssignmentSection({row.menu(midiBehavior, localized("Behavior"), "behavior", false)},
                              {.header = formHeader(localized("MIDI")), .footer = explanation}),
        editor,
    });
}

} // namespace zq
