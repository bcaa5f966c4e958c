/*
 * Builds an open menu from a tree of menu items and turns a click into a parameter change or an
 * action. `setMenuItems()` drops the old entries and walks the tree through `addEntries()`, and
 * `choices_` records the action of each choice added, submenus included. With that list
 * `markSelection()` can move the check marks without a rebuild. `popupBelow()` comes last, since
 * it ties the menu's lifetime to its closing.
 */
#include "ZQApplication/ParameterHandling/Views/ParameterMenuItemView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Overloaded.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/MenuEntry.h"

namespace zq {

namespace {

/// A tab would start the shortcut column.
QString titleOf(const std::string& label) {
    return withoutMnemonics(label).replace('\t', ' ');
}

template <class Entry>
void describe(QAction& action, const Entry& entry) {
    action.setObjectName(qString(entry.accessibilityIdentifier));
    // A spoken text equal to the label would add nothing, so the action keeps its title.
    if (entry.accessibilityValue && *entry.accessibilityValue != entry.label)
        accessibilityLabel(action, *entry.accessibilityValue);
}

} // namespace

ParameterMenuItemView::ParameterMenuItemView(SharedMenuItems menuItems, std::shared_ptr<ParameterViewModel> parameter,
                                             std::shared_ptr<ParameterMenuController> controller, QWidget* parent)
    : View(parent), parameter_(std::move(parameter)), controller_(std::move(controller)) {
    // The click that closes it must not reach the control, which would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    applyControlStyle(*this);
    observe(*parameter_);
    setMenuItems(std::move(menuItems));
}

void ParameterMenuItemView::setMenuItems(SharedMenuItems menuItems) {
    menuItems_ = std::move(menuItems);
    // The actions recorded here are about to go, so the list must not outlive them.
    choices_.clear();
    // `clear()` deletes the actions that this menu owns, but a submenu is a child widget with its
    // own action and would be left behind at each rebuild.
    for (QMenu* submenu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        discard(submenu);
    clear();
    if (bool needsSeparator = false; menuItems_)
        addEntries(*this, *menuItems_, needsSeparator);
    markSelection();
}

// `needsSeparator` tells the next entry that a section boundary lies before it, across the levels
// of recursion. Headerless sections A, B and C followed by a plain D become A, B | C | D if A and
// B share the first section. A line is added just before an entry, so none trails at the end.
void ParameterMenuItemView::addEntries(QMenu& menu, const std::vector<ParameterMenuItem>& entries,
                                       bool& needsSeparator) {
    const auto addSection = [&](const ParameterMenuSection& section) {
        const bool hasHeader = section.header && !section.header->empty();
        if (hasHeader)
            menu.addSection(titleOf(*section.header));
        needsSeparator = !hasHeader;
        addEntries(menu, section.children, needsSeparator);
        needsSeparator = true;
    };
    const auto addSubmenu = [&](const ParameterMenuSubmenu& entry) {
        QMenu* submenu = menu.addMenu(titleOf(entry.label));
        applyControlStyle(*submenu);
        describe(*submenu->menuAction(), entry);
        // A submenu is a menu of its own, so it starts with a fresh flag and leaves the outer one
        // as it was.
        bool isAfterSection = false;
        addEntries(*submenu, entry.children, isAfterSection);
    };
    const auto addTrigger = [&](const ParameterMenuAction& entry) {
        describe(*addMenuEntry(menu, titleOf(entry.label),
                               [controller = controller_, id = entry.actionID] {
                                   controller->triggerAction({id, -1});
                               }),
                 entry);
    };

    for (const ParameterMenuItem& entry : entries) {
        if (!entry.displayInMenu())
            continue;
        // The exchange comes before the test for an empty menu, so the first entry uses up the
        // flag even though it draws no line. Otherwise the second entry would get one.
        if (!std::holds_alternative<ParameterMenuSection>(entry) && std::exchange(needsSeparator, false) &&
            !menu.isEmpty())
            menu.addSeparator();
        std::visit(Overloaded{[&](const ParameterMenuChoice& choice) { addChoice(menu, choice); }, addSection,
                              addSubmenu, addTrigger},
                   entry);
    }
}

void ParameterMenuItemView::addChoice(QMenu& menu, const ParameterMenuChoice& choice) {
    // Captured by value, so the pick does not rely on this menu, which deletes itself on closing.
    // `items` is the list that `id` was taken from.
    const auto pick = [parameter = parameter_, controller = controller_, items = menuItems_, id = choice.id] {
        // The pick comes a turn after the click. An update in between leaves a dynamic menu with one entry.
        if (parameter->hasDynamicMenu && parameter->menuItems() != items)
            controller->updateMenu(parameter->id);
        controller->setParameter(parameter->changeRequestWithSelectedValue(id));
    };
    QAction* action = addMenuEntry(menu, titleOf(choice.label), pick);
    action->setCheckable(true);
    action->setEnabled(!choice.disabled);
    describe(*action, choice);
    choices_.emplace_back(choice.id, action);
}

void ParameterMenuItemView::markSelection() {
    for (const auto& [id, action] : choices_)
        action->setChecked(id == parameter_->selectedValue());
}

void ParameterMenuItemView::refresh() {
    markSelection();
}

void ParameterMenuItemView::popupBelow(const QRect& area) {
    // Deletion is deferred because the signal comes while the menu is still in the middle of
    // hiding.
    connect(this, &QMenu::aboutToHide, this, &QObject::deleteLater);
    setMinimumWidth(area.width());
    // The trailing edges line up: under an area from 0 to 79, a menu 120 wide starts at 79 + 1 -
    // 120 = -40.
    const int length = std::max(sizeHint().width(), area.width());
    popup(parentWidget()->mapToGlobal(area.bottomRight() + QPoint(1 - length, 2)));
    // A pick is meant for what was selected when the menu opened.
    EditGuard::holdWhileOpen(*this, [this] { close(); });
    for (const auto& [id, action] : choices_) {
        // A checked entry inside a submenu has another parent and is not made active here.
        if (action->isChecked() && action->isEnabled() && action->parent() == this)
            setActiveAction(action);
    }
}

} // namespace zq
