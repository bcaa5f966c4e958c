/*
 * Assembles the Value page for each pair of MIDI behavior and destination out of the shared
 * sections. Most editors start with the behavior menu; where the values depend on the choice,
 * row.byBehavior is given a function that maps the behavior to a ViewRecipe. Those functions
 * return an empty recipe for a behavior that has nothing to edit. The explanation of a behavior
 * stands either under the menu or in the section with its values, so a new behavior needs a place
 * for its text as well as for its rows.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/ValueEditors.h"

#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentValueRangeView.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/ValueSections.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"

namespace zq {

namespace {

using enum MIDILearnAssignmentParameterID;

// One value, as a menu or a box, with a text that the caller supplies. It serves both the
// continuous and the on/off parameter, which differ only in identifier and explanation.
struct TriggerSetsValueSection final : AssignmentSection {
    TriggerSetsValueSection(const AssignmentRows& row, const std::string& identifier, const std::string& explanation)
        : AssignmentSection({new MIDILearnAssignmentSingleOrDiscreteValue(row, identifier)},
                            {.footer = row.footerNamingControl(explanation)}) {}
};

// Needs two values, since the trigger alternates between them, where the section above needs one.
struct TriggerTogglesValueSection final : AssignmentSection {
    explicit TriggerTogglesValueSection(const AssignmentRows& row)
        : AssignmentSection(
              {new MIDILearnAssignmentOnOffWithDiscreteValues(row)},
              {.footer = row.footerNamingControl(localized(
                   "Pressing the trigger sets the %@ to the On Value. Pressing the trigger again sets it to the Off Value."))}) {
    }
};

// The text names two things, so the single-name helper does not fit. The order of the values
// matters: the first %@ is the MIDI control and the second is the Orvid control.
QWidget* encoderExplanation(const AssignmentRows& row) {
    // Both headers are listed because the text is made from both. The function copies the row, as
    // it is kept for later calls.
    return row.footer({midiControlHeader, orvidControlHeader}, [row] {
        return formatted(localized("The interpreted values of %@ adjust %@ in steps over the Range."),
                         {row.stringValue(midiControlHeader), row.stringValue(orvidControlHeader)});
    });
}

// The two behaviors that toggle on press or on release fall to the default, as they have no value
// to edit. Their explanation stands under the behavior menu instead. The three cases here bring
// their own explanation.
ViewRecipe buttonOnSwitchValues(const AssignmentRows& row, OrvidBehavior behavior) {
    switch (behavior) {
    case OrvidBehavior::toggleMomentary:
        return ViewRecipe::of<MomentaryToggleView>(row);
    case OrvidBehavior::setValueOnPress:
        return ViewRecipe::of<SetValueOnPressView>(row);
    case OrvidBehavior::setValueOnRelease:
        return ViewRecipe::of<SetValueOnReleaseView>(row);
    default:
        return {};
    }
}

/// Both kinds of button work an on/off parameter in the same way.
std::vector<QWidget*> buttonOnSwitchSections(const AssignmentRows& row) {
    // Lists just the behaviors that get no section from buttonOnSwitchValues. Adding one of the
    // others would explain it twice.
    QWidget* explanation = row.footerByBehavior({
        {OrvidBehavior::toggleOnPress,
         localized("Pressing the toggle turns on %@. Pressing the toggle again turns it off.")},
        {OrvidBehavior::toggleOnRelease,
         localized("Releasing the toggle turns on %@. Releasing the toggle again turns it off.")},
    });
    return {new MIDILearnAssignmentValueOrvidBehaviorView(row, explanation), row.byBehavior(buttonOnSwitchValues)};
}

// The default covers the three toggling behaviors and any value not named here. This differs from
// the provider's makeOrvidBehaviorEditingView, which gives an empty recipe for a behavior it does
// not name.
ViewRecipe toggleOnContinuousValues(const AssignmentRows& row, OrvidBehavior behavior) {
    switch (behavior) {
    case OrvidBehavior::increment:
        return ViewRecipe::of<MIDILearnAssignmentValueToggleIncrementView>(row, false);
    case OrvidBehavior::setValueOnPress:
    case OrvidBehavior::setValueOnRelease:
        return ViewRecipe::of<MIDILearnAssignmentValueToggleSetValueView>(row);
    default:
        return ViewRecipe::of<MIDILearnAssignmentValueToggleDefaultView>(row);
    }
}

// Setting takes one value, toggling takes an On and an Off value, and incrementing takes a range
// and a step. Other behaviors show no rows.
ViewRecipe triggerOnContinuousValues(const AssignmentRows& row, OrvidBehavior behavior) {
    switch (behavior) {
    case OrvidBehavior::setValue:
        return ViewRecipe::of<TriggerSetsValueSection>(row, "triggerValue",
                                                       localized("Pressing the trigger sets the %@ to the Value."));
    case OrvidBehavior::toggle:
        return ViewRecipe::of<TriggerTogglesValueSection>(row);
    case OrvidBehavior::increment:
        // True selects the wording for a trigger and leaves out the Repeat Until Released row.
        return ViewRecipe::of<MIDILearnAssignmentValueToggleIncrementView>(row, true);
    default:
        return {};
    }
}

// Only setting needs a value. Toggling is explained under the behavior menu by the editor that
// uses this function.
ViewRecipe triggerOnSwitchValues(const AssignmentRows& row, OrvidBehavior behavior) {
    if (behavior != OrvidBehavior::setValue)
        return {};
    return ViewRecipe::of<TriggerSetsValueSection>(row, "setValueValue",
                                                   localized("Pressing the trigger sets the %@ value."));
}

} // namespace

// The footer shows the text of a parameter, continuousRangeExplanation, so the wording is not
// composed here.
ContinuousMidiBehavior_ContinuousOrvidDestinationView::ContinuousMidiBehavior_ContinuousOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({new MIDILearnAssignmentValueRangeView(row, true, row.footer(continuousRangeExplanation))}) {}

// There is no behavior menu, only the choice of direction. The text splits the MIDI values between
// 63 and 64: normally 63 turns the parameter off and 64 turns it on, and with Invert 63 turns it
// on and 64 off. The uninverted text must come first.
ContinuousMidiBehavior_ToggleOrvidDestinationView::ContinuousMidiBehavior_ToggleOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSection(
          {row.toggle(invert, localized("Invert"), "invert")},
          {.header = orvidProHeader(),
           .footer = row.footerByInversion(
               localized("MIDI values 63 and below turn off %@. MIDI values 64 and above turn it on."),
               localized("MIDI values 63 and below turn on %@. MIDI values 64 and above turn it off."))}) {}

// A keyboard shortcut takes no value, so the menu is the whole editor. The text names no control
// and can be a plain footer.
ContinuousMidiBehavior_TriggerOrvidDestinationView::ContinuousMidiBehavior_TriggerOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({new MIDILearnAssignmentValueOrvidBehaviorView(
          row, formFooter(localized("Non-zero MIDI values trigger the keyboard shortcut.")))}) {}

// Only the range section carries the Orvid header; the format above it and the resolution below it
// have none.
RelativeMidiBehavior_ContinuousOrvidDestinationView::RelativeMidiBehavior_ContinuousOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDLearnAssignmentValueMidiFormatView(row),
          new MIDILearnAssignmentValueRangeView(row, true, encoderExplanation(row)),
          new MIDILearnAssignmentValueGlobalResolutionView(row),
      }) {}

// The direction of turning decides between on and off, so there are no values to edit, but the
// encoder's format still has to be chosen.
RelativeMIDIBehavior_ToggleOrvidDestinationView::RelativeMIDIBehavior_ToggleOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDLearnAssignmentValueMidiFormatView(row),
          new MIDILearnAssignmentValueOrvidBehaviorView(
              row,
              row.footerNamingControl(localized(
                  "Turning the encoder clockwise turns on %@. Turning the encoder counterclockwise turns it off."))),
      }) {}

RelativeMIDIBehavior_TriggerOrvidDestinationView::RelativeMIDIBehavior_TriggerOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({new MIDILearnAssignmentValueOrvidBehaviorView(
          row, formFooter(localized("Moving the encoder triggers the keyboard shortcut.")))}) {}

// Unlike the other editors, this one gets its value rows from the provider. The shared pointer is
// moved into the function that row.byBehavior keeps, so the provider lives at least as long as
// that function. The row passed to the function is ignored, because the provider uses its own.
ContinuousToggleMidiBehavior_ContinuousOrvidDestinationView::
    ContinuousToggleMidiBehavior_ContinuousOrvidDestinationView(
        const AssignmentRows& row, std::shared_ptr<const MIDILearnValueEditingViewProvider> valueEditingViewProvider)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(row),
          row.byBehavior(
              [provider = std::move(valueEditingViewProvider)](const AssignmentRows&, OrvidBehavior behavior) {
                  // The provider's interface takes a plain integer, so the behavior is sent as its
                  // raw value and turned back into a case on the other side.
                  return provider->makeOrvidBehaviorEditingView(rawValue(behavior));
              }),
      }) {}

ContinuousToggleMidiBehavior_ToggleOrvidDestinationView::ContinuousToggleMidiBehavior_ToggleOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections(buttonOnSwitchSections(row)) {}

// The behavior section has no footer here because the repeat section below explains what pressing
// does.
ContinuousToggleMidiBehavior_TriggerOrvidDestinationView::ContinuousToggleMidiBehavior_TriggerOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(row),
          new MIDILearnAssignmentValueRepeatUntilReleasedView(row),
      }) {}

// Chooses among the same value sections as the continuous-toggle editor, but through a local
// function, so it needs no provider.
ToggleMidiBehavior_ContinuousOrvidDestinationView::ToggleMidiBehavior_ContinuousOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(row),
          row.byBehavior(toggleOnContinuousValues),
      }) {}

ToggleMidiBehavior_ToggleOrvidDestinationView::ToggleMidiBehavior_ToggleOrvidDestinationView(const AssignmentRows& row)
    : AssignmentSections(buttonOnSwitchSections(row)) {}

ToggleMidiBehavior_TriggerOrvidDestinationView::ToggleMidiBehavior_TriggerOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(row),
          new MIDILearnAssignmentValueRepeatUntilReleasedView(row),
      }) {}

// Each section that can appear below the menu explains itself, so the menu has no footer.
TriggerMidiBehavior_ContinuousOrvidDestinationView::TriggerMidiBehavior_ContinuousOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(row),
          row.byBehavior(triggerOnContinuousValues),
      }) {}

// Only toggling is explained under the menu, since it has no value section. Setting brings its own
// text along with its value.
TriggerMidiBehavior_ToggleOrvidDestinationView::TriggerMidiBehavior_ToggleOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({
          new MIDILearnAssignmentValueOrvidBehaviorView(
              row, row.footerByBehavior({
                       {OrvidBehavior::toggle,
                        localized("Pressing the trigger turns %@ on. Pressing the trigger again turns it off.")},
                   })),
          row.byBehavior(triggerOnSwitchValues),
      }) {}

// Has no repeat switch, unlike the button editors for a shortcut.
TriggerMidiBehavior_TriggerOrvidDestinationView::TriggerMidiBehavior_TriggerOrvidDestinationView(
    const AssignmentRows& row)
    : AssignmentSections({new MIDILearnAssignmentValueOrvidBehaviorView(
          row, formFooter(localized("Pressing the trigger performs the keyboard shortcut.")))}) {}

} // namespace zq
