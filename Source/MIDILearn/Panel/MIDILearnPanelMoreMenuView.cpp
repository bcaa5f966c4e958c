/*
 * Builds the panel's menu afresh each time the button is clicked, so its ticks and its delete
 * entries follow the view model at that moment. Choices go straight to the controller, except the
 * bulk deletes, which open a confirmation first. The menu is shown without waiting for an answer,
 * so its actions run after openMenu has returned and must not refer to its locals.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelMoreMenuView.h"

#include "ZQApplication/MIDILearn/Panel/Common/DeleteAlerts.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Menu.h"

namespace zq {

namespace {

// The pairs appear in the submenu in this order. The number is what is sent to the controller; the
// text is only shown.
std::vector<std::pair<HostCommandID, std::string>> keyboardCommands() {
    return {
        {HostCommandID{1272}, localized("Select Previous Track")},
        {HostCommandID{1273}, localized("Select Next Track")},
        {HostCommandID{762}, localized("Cut")},
        {HostCommandID{763}, localized("Copy")},
        {HostCommandID{764}, localized("Paste")},
        {HostCommandID{765}, localized("Delete")},
    };
}

} // namespace

MIDILearnPanelMoreMenuKeyboardShortcutSubmenu::MIDILearnPanelMoreMenuKeyboardShortcutSubmenu(
    const std::vector<std::pair<HostCommandID, std::string>>& menuItems,
    const std::shared_ptr<MIDILearnController>& midiLearnController, QWidget* parent)
    : QMenu(withoutMnemonics(localized("Create Assignment to Keyboard Shortcut")), parent) {
    zqAccessibilityIdentifier(*this, "midi_learn_more_menu_keyboard_shortcuts");
    applyControlStyle(*this);
    // The parent menu shows a submenu through its menu action, so that action takes the same
    // object name.
    menuAction()->setObjectName(objectName());
    for (const auto& [command, label] : menuItems) {
        // The command number doubles as the item's identifier, as in "1272". The action keeps its
        // own copy of the ID, since the list passed in may be a temporary.
        addMenuItem(*this, label, std::to_string(static_cast<int>(command)),
                    [midiLearnController, id = command] { midiLearnController->sendKeyCommandForLearning(id); });
    }
}

MIDILearnPanelMoreMenuView::MIDILearnPanelMoreMenuView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                                                       std::shared_ptr<MIDILearnController> midiLearnController)
    : BarButton("ellipsis-circle", localized("More", "Button that opens the menu of the MIDI Learn panel"),
                [this] { openMenu(); }),
      viewModel_(std::move(viewModel)),
      midiLearnController_(std::move(midiLearnController)) {
    zqAccessibilityIdentifier(*this, "moreMenu");
}

void MIDILearnPanelMoreMenuView::openMenu() {
    const auto controller = midiLearnController_;
    QMenu& menu = transientMenu(*this);
    // The new value is fixed when the menu opens: an item opened as ticked calls its setter with
    // false. The tick itself is never read back, so the next opening takes it from the view model
    // again.
    const auto addToggle = [&](const std::string& title, const char* identifier, bool isOn,
                               void (MIDILearnController::*set)(bool)) {
        QAction* item = addMenuItem(menu, title, identifier, [controller, set, isOn] { (*controller.*set)(!isOn); });
        item->setCheckable(true);
        item->setChecked(isOn);
    };

    // Adding a submenu does not transfer ownership in Qt, so the menu is also passed as the parent
    // that will delete it.
    menu.addMenu(new MIDILearnPanelMoreMenuKeyboardShortcutSubmenu(keyboardCommands(), controller, &menu));
    menu.addSeparator();
    addToggle(localized("Ignore MIDI Notes While Learning"), "midi_learn_more_menu_ignore_midi_notes",
              viewModel_->ignoreMidiNotesWhileLearning(), &MIDILearnController::setIgnoreMidiNotesWhileLearning);
    addToggle(localized("Prefer Focused Track Mode for New Assignments"), "midi_learn_more_menu_prefer_focused_track",
              viewModel_->preferFocusedTrack(), &MIDILearnController::setPreferFocusedTrack);
    // Without complete assignments, the separator goes too, so the menu does not end in a bare
    // line.
    if (viewModel_->hasCompleteAssignments()) {
        menu.addSeparator();
        addMenuItem(menu, localized("Delete All Project Assignments"),
                    "midi_learn_more_menu_delete_all_project_assignments",
                    [this] { DeleteAllProjectAssignmentsAlertModifier{midiLearnController_}(*this); });
        addMenuItem(menu, localized("Delete All Assignments"), "midi_learn_more_menu_delete_all_assignments",
                    [this] { DeleteAllAssignmentsAlertModifier{midiLearnController_}(*this); });
    }
    // Lines up the right edges, just below the button: a button 30 wide and a menu 200 wide give
    // an x of -170. The size hint is right only once the items have been added.
    menu.popup(mapToGlobal(QPoint(width() - menu.sizeHint().width(), height())));
}

} // namespace zq
