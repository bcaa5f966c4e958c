/*
 * Turns the closed label into a control that opens its menu or steps through the choices by
 * keyboard. Clicks, keys and accessible actions end in `openMenu()` or `pickNeighbour()`, which
 * both call `completeMenuItems()` first so that a dynamic menu is up to date. `refresh()` keeps an
 * open menu in step with the view model's list. With a single item and no chevron asked for, the
 * control becomes plain text that takes neither focus nor clicks.
 */
#include "ZQApplication/ParameterHandling/Views/SelectablePropertyStaticMenuView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterMenuItemView.h"
#include "ZQApplication/Platform/Views/ControlPlatter.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int minimumMenuWidth = 40;
constexpr QMargins padding(7, 3, 5, 3);
constexpr int cornerRadius = 6;

// Gathers the numbers in the order the menu shows them. Choice 4, a submenu with a disabled 9 and
// a 2, then choice 7 give 4, 2, 7. A hidden section or submenu hides all that is in it.
void collectPickable(const std::vector<ParameterMenuItem>& entries, std::vector<Int>& numbers) {
    for (const ParameterMenuItem& entry : entries) {
        if (!entry.displayInMenu())
            continue;
        if (const auto* choice = std::get_if<ParameterMenuChoice>(&entry); choice && !choice->disabled)
            numbers.push_back(choice->id);
        else if (const auto* children = entry.children())
            collectPickable(*children, numbers);
    }
}

} // namespace

SelectablePropertyStaticMenuView::SelectablePropertyStaticMenuView(std::shared_ptr<ParameterViewModel> parameter,
                                                                   std::shared_ptr<ParameterMenuController> controller,
                                                                   bool showChevronForSingleItem)
    : MenuLabelView(std::move(parameter)),
      controller_(std::move(controller)),
      showChevronForSingleItem_(showChevronForSingleItem) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

bool SelectablePropertyStaticMenuView::showItemWithoutChevron() const {
    const SharedMenuItems& items = parameter()->menuItems();
    // A null list does not count as a single item, so the chevron stays.
    return !showChevronForSingleItem_ && items && items->size() == 1;
}

std::optional<Color> SelectablePropertyStaticMenuView::labelStyle() const {
    return showItemWithoutChevron() ? std::optional(Color::tertiaryText()) : std::nullopt;
}

bool SelectablePropertyStaticMenuView::isOpen() const {
    return menu_ && menu_->isVisible();
}

bool SelectablePropertyStaticMenuView::completeMenuItems() {
    // Updating the menu may destroy this view. The local copy keeps the controller alive through
    // the call, and on false the caller must return without touching a member.
    const QPointer self(this);
    if (const auto controller = controller_; parameter()->hasDynamicMenu)
        controller->updateMenu(parameter()->id);
    return self;
}

void SelectablePropertyStaticMenuView::openMenu() {
    // `completeMenuItems()` stands last, so a menu that will not open is not updated.
    if (!isEnabled() || showItemWithoutChevron() || isOpen() || !completeMenuItems())
        return;
    menu_ = new ParameterMenuItemView(parameter()->menuItems(), parameter(), controller_, this);
    // An empty menu never reaches `popupBelow()`, which would arrange its deletion, so it is
    // deleted here.
    if (menu_->isEmpty())
        return menu_->deleteLater();
    menu_->setAccessibleName(accessibleName());
    // The platter is painted while the menu is open, so closing needs a repaint.
    connect(menu_, &QMenu::aboutToHide, this, [this] { update(); });
    menu_->popupBelow(rect());
    update();
}

void SelectablePropertyStaticMenuView::pickNeighbour(int direction) {
    if (!completeMenuItems() || !parameter()->menuItems())
        return;
    std::vector<Int> numbers;
    collectPickable(*parameter()->menuItems(), numbers);
    // Reversing lets the rest search forwards in both directions. With 4, 2, 7 and 2 selected,
    // down gives 7, and up walks 7, 2, 4 to give 4.
    if (direction < 0)
        std::ranges::reverse(numbers);
    const bool isMixed = parameter()->hasMixedValue();
    const Int selected = parameter()->selectedValue();
    // The neighbour in the menu's order, which need not be that of the numbers.
    auto next = isMixed ? numbers.begin() : std::ranges::find(numbers, selected);
    if (next != numbers.end() && !isMixed)
        ++next;
    else if (!isMixed)
        next = std::ranges::find_if(numbers,
                                    [&](Int number) { return direction > 0 ? number > selected : number < selected; });
    // Past either end there is no neighbour and nothing is sent; the selection does not wrap
    // round.
    if (const auto controller = controller_; next != numbers.end())
        controller->setParameter(parameter()->changeRequestWithSelectedValue(*next));
}

void SelectablePropertyStaticMenuView::refresh() {
    // The numbers of an open menu must be those of the mapper's latest build.
    if (isOpen() && menu_->menuItems() != parameter()->menuItems()) {
        if (!completeMenuItems())
            return;
        // Asked again, because the update may have closed the menu or already given it the new
        // list.
        if (isOpen() && menu_->menuItems() != parameter()->menuItems())
            menu_->setMenuItems(parameter()->menuItems());
    }
    // The focus policy doubles as the record of which form the control had at the last refresh.
    if (showItemWithoutChevron() != (focusPolicy() == Qt::NoFocus)) {
        setFocusPolicy(showItemWithoutChevron() ? Qt::NoFocus : Qt::StrongFocus);
        // The size hint differs between the two forms even when the label's own content has not
        // changed.
        contentDidChange();
    }
    MenuLabelView::refresh();
    // The attribute tells whether this widget itself was disabled, whereas `isEnabled()` is also
    // false under a disabled parent.
    if (parameter()->isEnabled() == testAttribute(Qt::WA_ForceDisabled))
        setEnabled(parameter()->isEnabled());
}

QSize SelectablePropertyStaticMenuView::sizeHint() const {
    const QSize label = MenuLabelView::sizeHint().grownBy(padding);
    if (showItemWithoutChevron())
        return label;
    // At a scale of 1, text 20 wide takes 20 + 12 + 16 = 48, while text 10 wide would take 38 and
    // is raised to 40.
    return {std::max(minimumMenuWidth, label.width() + MenuChevron::advance(*this)), label.height()};
}

QAccessible::Role SelectablePropertyStaticMenuView::accessibleRole() const {
    return showItemWithoutChevron() ? QAccessible::StaticText : QAccessible::ComboBox;
}

void SelectablePropertyStaticMenuView::addAccessibleState(QAccessible::State& state) const {
    state.hasPopup = state.expandable = !showItemWithoutChevron();
    state.expanded = isOpen();
}

std::vector<AccessibleAction> SelectablePropertyStaticMenuView::accessibleActions() {
    if (showItemWithoutChevron())
        return {};
    return {{QAccessibleActionInterface::pressAction(), [this] { openMenu(); }},
            {QAccessibleActionInterface::showMenuAction(), [this] { openMenu(); }}};
}

bool SelectablePropertyStaticMenuView::event(QEvent* event) {
    // The menu is a window of its own, so it does not vanish with the control and has to be
    // closed.
    if (isOpen() && (event->type() == QEvent::Hide || (event->type() == QEvent::EnabledChange && !isEnabled())))
        menu_->close();
    return MenuLabelView::event(event);
}

void SelectablePropertyStaticMenuView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !showItemWithoutChevron())
        openMenu();
    else
        event->ignore();
}

void SelectablePropertyStaticMenuView::keyPressEvent(QKeyEvent* event) {
    // As plain text the control switches on 0, which matches no case, so the key passes on to the
    // parent.
    switch (showItemWithoutChevron() ? 0 : event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return openMenu();
    case Qt::Key_Up:
        return pickNeighbour(-1);
    case Qt::Key_Down:
        return event->modifiers() & Qt::AltModifier ? openMenu() : pickNeighbour(1);
    default:
        event->ignore();
    }
}

void SelectablePropertyStaticMenuView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect room = rect().marginsRemoved(padding);
    if (!showItemWithoutChevron()) {
        if (isOpen() || (underMouse() && isEnabled()))
            fillRoundedRect(painter, rect(), cornerRadius, environment(*this, controlPlatter));
        MenuChevron::draw(painter, *this, room);
        // The label gets what the chevron leaves, so the two do not overlap.
        room.setRight(room.right() - MenuChevron::advance(*this));
        drawFocusRing(painter, *this, rect(), cornerRadius);
    }
    paintLabel(painter, room);
}

} // namespace zq
