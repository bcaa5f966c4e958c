/*
 * Opens a confirmation alert for each kind of delete and ties the deletion to the alert's
 * destructive button. Calling a modifier therefore deletes nothing by itself; the controller is
 * reached only from the alert's action. Each action captures a copy of its modifier, shared
 * pointers included, so a modifier can be a temporary that is gone before the user answers.
 */
#include "ZQApplication/MIDILearn/Panel/Common/DeleteAlerts.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Alert.h"

namespace zq {

void DeleteSingleAssignmentAlertModifier::operator()(QWidget& owner) const {
    presentAlert(owner, {.title = formatted(localized("Delete the Assignment \"%@\"?"), {assignmentLabel}),
                         .message = localized("This action cannot be undone."),
                         .destructiveButton = localized("Delete"),
                         .action = [*this] {
                             // The label only appears in the title; the ID alone decides what is
                             // deleted. The navigation stack is cleared afterwards, as it may
                             // still hold the page of the deleted assignment.
                             midiLearnController->deleteItem(assignmentID);
                             navigationStackController->clear();
                         }});
}

void DeleteAllProjectAssignmentsAlertModifier::operator()(QWidget& owner) const {
    presentAlert(
        owner,
        {.title = localized("Delete All Project Assignments?"),
         .message = localized(
             "Assignments that are available in all projects will not be affected.\n\nThis action cannot be undone."),
         .destructiveButton = localized("Delete"),
         .action = [*this] { midiLearnController->deleteAllProjectAssignments(); }});
}

void DeleteAllAssignmentsAlertModifier::operator()(QWidget& owner) const {
    presentAlert(owner, {.title = localized("Delete All Assignments?"),
                         .message = localized("This action cannot be undone."),
                         .destructiveButton = localized("Delete"),
                         .action = [*this] { midiLearnController->deleteAllAssignments(); }});
}

} // namespace zq
