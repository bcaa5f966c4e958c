/*
 * Holds the sections that the editors are put together from, each with its rows and usually a
 * footer that explains them. Rows are tied to parameters by id, so two sections that use the same
 * id edit the same value: the On and Off values are the upper and lower end of the range under
 * other labels. Some rows take their form from hasDiscreteValues, and several footers take their
 * text from the current behavior or from Invert.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/ValueSections.h"

#include "ZQApplication/MIDILearn/Panel/Assignment/HelpFooter.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentValueRangeView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"

namespace zq {

namespace {

using enum MIDILearnAssignmentParameterID;

// Used twice, in the text of the footer and as the link given to HelpFooter, so that both lead to
// the same page.
constexpr const char* resolutionHelpLink = "https://help.example.com/orvid-pro/global-resolution";

/// A menu over `discrete` if the parameter has discrete values at this moment, else a box over `continuous`.
QWidget* valueRow(const AssignmentRows& row, AssignmentRows::ID discrete, AssignmentRows::ID continuous,
                  const std::string& label, const std::string& identifier) {
    // The menu and the box are tied to different parameters, so the caller passes an id for each
    // form.
    if (row.boolValue(hasDiscreteValues))
        return row.menu(discrete, label, identifier, false);
    return row.value(continuous, label, identifier);
}

QWidget* resolutionRow(const AssignmentRows& row) {
    // The label starts empty because the bound function below supplies it.
    PropertyRow* box = row.value(globalResolution, {}, "globalResolution", {.boxWidth = BoxSize::wide});
    // One box serves both settings and edits the same parameter in either. Only the label follows
    // the switch: "Global Resolution" while it is on, "Resolution" while it is off.
    return bound(box, {row.parameter(useGlobalResolution).get()}, [row, box] {
        box->setLabel(row.boolValue(useGlobalResolution) ? localized("Global Resolution") : localized("Resolution"));
    });
}

std::string resolutionExplanation() {
    // The no-break space keeps "Learn more..." together on one line.
    const std::string text = formatted(
        localized("The global resolution applies to all relative assignments that use it. [Learn\u00a0more...](%@)"),
        {resolutionHelpLink});
    // The finished text, link included, is looked up once more as a key of its own.
    return Bundle::main().localizedString(text.c_str());
}

} // namespace

// Brings the Orvid header with it, so sections placed below it in an editor go without one.
MIDILearnAssignmentValueOrvidBehaviorView::MIDILearnAssignmentValueOrvidBehaviorView(const AssignmentRows& row,
                                                                                     QWidget* footer)
    : AssignmentSection({row.menu(orvidBehavior, localized("Behavior"), "orvidBehavior", false)},
                        {.header = orvidProHeader(), .footer = footer}) {}

// The usual behavior menu with a notice below it. The text names no control, so a plain footer is
// enough.
MIDILearnAssignmentValueCustomOrvidControlView::MIDILearnAssignmentValueCustomOrvidControlView(
    const AssignmentRows& row)
    : MIDILearnAssignmentValueOrvidBehaviorView(
          row, formFooter(localized(
                   "This assignment was made in Orvid Pro for Orrin and can't be edited in Orvid Pro for Pelta."))) {}

// A single value uses the low end of the discrete range, the same parameter as the Range Min menu.
// The box has a parameter of its own, paramMinForSetValue, and not paramMin.
MIDILearnAssignmentSingleOrDiscreteValue::MIDILearnAssignmentSingleOrDiscreteValue(
    const AssignmentRows& row, const std::string& accessibilityIdentifier)
    : RowGroup(
          {valueRow(row, paramMinDiscreteValue, paramMinForSetValue, localized("Value"), accessibilityIdentifier)}) {}

// On is the upper end and Off the lower. For a range from 20 to 80 the On box shows 80 and the Off
// box 20. Both rows test the same flag, so they are two menus or two boxes. The rows are set in
// the body so that the labels can be made first.
MIDILearnAssignmentOnOffWithDiscreteValues::MIDILearnAssignmentOnOffWithDiscreteValues(const AssignmentRows& row) {
    const std::string onValueLabel = localized("On Value");
    const std::string offValueLable = localized("Off Value");
    setRows({
        valueRow(row, paramMaxDiscreteValue, paramMax, onValueLabel, "onValue"),
        valueRow(row, paramMinDiscreteValue, paramMin, offValueLable, "offValue"),
    });
}

// The text speaks of a toggle, so this section suits the button editors and not the trigger ones.
MIDILearnAssignmentValueRepeatUntilReleasedView::MIDILearnAssignmentValueRepeatUntilReleasedView(
    const AssignmentRows& row)
    : AssignmentSection({row.toggle(keyRepeat, localized("Repeat Until Released"), "repeatUntilReleased")},
                        {.footer = formFooter(localized("Pressing the toggle performs the keyboard shortcut."))}) {}

// The explanation is the text of a parameter, so it is not composed here.
MIDLearnAssignmentValueMidiFormatView::MIDLearnAssignmentValueMidiFormatView(const AssignmentRows& row)
    : AssignmentSection({row.menu(relativeFormat, localized("Format"), "format")},
                        {.footer = row.footer(relativeFormatExplanation)}) {}

// The switch and the box below it belong together, as the switch decides how the box is labelled.
// The footer receives the function that makes the text, not the text itself.
MIDILearnAssignmentValueGlobalResolutionView::MIDILearnAssignmentValueGlobalResolutionView(const AssignmentRows& row)
    : AssignmentSection({row.toggle(useGlobalResolution, localized("Use Global Resolution"), "useGlobalResolution"),
                         resolutionRow(row)},
                        {.footer = new HelpFooter(resolutionHelpLink, resolutionExplanation)}) {}

// The flag does two things: it changes the wording from toggle to trigger, and it removes the
// repeat row, for which a null pointer stands in the list. The range section goes without a header
// because this view is placed below the behavior section, which already has one.
MIDILearnAssignmentValueToggleIncrementView::MIDILearnAssignmentValueToggleIncrementView(const AssignmentRows& row,
                                                                                         bool useTriggerInText)
    : AssignmentSections({
          new MIDILearnAssignmentValueRangeView(
              row, false,
              row.footerNamingControl(useTriggerInText
                                          ? localized("Pressing the trigger increments the %@ within the Range.")
                                          : localized("Pressing the toggle increments the %@ within the Range."))),
          new AssignmentSection(
              {
                  row.value(incrementBy, localized("Increment By"), "incrementBy", {.boxWidth = BoxSize::wide}),
                  useTriggerInText ? nullptr : row.toggle(keyRepeat, localized("Repeat Until Released"), "keyRepeat"),
                  row.toggle(wrapAround, localized("Wrap Around"), "wrapAround"),
              },
              {.footer =
                   row.footerNamingControl(localized("To decrement the %@, set Increment By to a negative value."))}),
      }) {}

// The text is fixed because the caller has already picked this view for the press behavior.
SetValueOnPressView::SetValueOnPressView(const AssignmentRows& row)
    : AssignmentSection({new MIDILearnAssignmentSingleOrDiscreteValue(row, "setValueOnPressValue")},
                        {.footer = row.footerNamingControl(localized("Pressing the toggle sets the %@ value."))}) {}

SetValueOnReleaseView::SetValueOnReleaseView(const AssignmentRows& row)
    : AssignmentSection({new MIDILearnAssignmentSingleOrDiscreteValue(row, "setValueOnReleaseValue")},
                        {.footer = row.footerNamingControl(localized("Releasing the toggle sets the %@ value."))}) {}

// The first text is for the normal state and the second for the inverted one. Swapping them would
// describe the opposite of what the switch shows.
MomentaryToggleView::MomentaryToggleView(const AssignmentRows& row)
    : AssignmentSection({row.toggle(invert, localized("Invert"), "invert")},
                        {.footer = row.footerByInversion(
                             localized("Pressing the toggle turns on %@. Releasing the toggle turns it off."),
                             localized("Pressing the toggle turns off %@. Releasing the toggle turns it on."))}) {}

// Serves three behaviors with the same two rows; only the footer depends on which one is chosen. A
// behavior missing from this list has no text of its own here.
MIDILearnAssignmentValueToggleDefaultView::MIDILearnAssignmentValueToggleDefaultView(const AssignmentRows& row)
    : AssignmentSection(
          {new MIDILearnAssignmentOnOffWithDiscreteValues(row)},
          {.footer = row.footerByBehavior({
               {OrvidBehavior::toggleMomentary,
                localized(
                    "Pressing the toggle sets %@ to the On Value. Releasing the toggle sets it to the Off Value.")},
               {OrvidBehavior::toggleOnPress,
                localized(
                    "Pressing the toggle sets %@ to the On Value. Pressing the toggle again sets it to the Off Value.")},
               {OrvidBehavior::toggleOnRelease,
                localized(
                    "Releasing the toggle sets the %@ to the On Value. Releasing the toggle again sets it to the Off Value.")},
           })}) {}

// One view for both press and release, with the footer telling them apart. An on/off parameter
// uses SetValueOnPressView and SetValueOnReleaseView instead, which have fixed texts and separate
// identifiers.
MIDILearnAssignmentValueToggleSetValueView::MIDILearnAssignmentValueToggleSetValueView(const AssignmentRows& row)
    : AssignmentSection(
          {new MIDILearnAssignmentSingleOrDiscreteValue(row, "setValueValue")},
          {.footer = row.footerByBehavior({
               {OrvidBehavior::setValueOnPress, localized("Pressing the toggle sets %@ to the Value.")},
               {OrvidBehavior::setValueOnRelease, localized("Releasing the toggle sets %@ to the Value.")},
           })}) {}

// This On Value is a MIDI value coming from the controller, held in maxMIDIValue. It is separate
// from the On Value of MIDILearnAssignmentOnOffWithDiscreteValues, which is the parameter's upper
// end, although label and identifier are the same.
MIDILearnAssignmentToggleOnValueParameterView::MIDILearnAssignmentToggleOnValueParameterView(const AssignmentRows& row)
    : AssignmentSection(
          {row.value(maxMIDIValue, localized("On Value"), "onValue")},
          {.footer = formFooter(localized("The MIDI value that your controller sends when the toggle is pressed."))}) {}

} // namespace zq
