/*
 * Tests the rows that pick one of several entries, from a popup menu or from segments. The fixture
 * fills the parameter with entries of different kinds; a test shows a row, picks by mouse, arrow
 * keys or menu path, and compares the recorded requests. Further tests change the entries while a
 * menu is open, or destroy the row during a request.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/PropertyViews/Selection/SegmentedPropertyView.h"
#include "ZQApplication/PropertyViews/Selection/SelectablePropertyView.h"

#include <QApplication>
#include <QMenu>

namespace zq::test {
namespace {

using Choice = ParameterMenuChoice;
using Entries = std::vector<ParameterMenuItem>;

class MenuRow : public RowFixture {
protected:
    MenuRow() {
        // The index comes back as the last number of the "select" requests, whichever value is
        // selected at the time.
        parameter->index = 2;
        parameter->setSelectedValue(2);
        parameter->menuItems = Entries{
            Choice{0, "Off"},
            ParameterMenuSection{
                1,
                "Styles",
                {Choice{2, "R&B", "Soul", "rhythm and blues"}, Choice{.id = 3, .label = "Dub", .disabled = true}}},
            Choice{.id = 4, .label = "Unlisted", .displayInMenu = false},
            ParameterMenuSubmenu{.id = 5, .label = "More", .children = {Choice{6, "Swing"}}},
            ParameterMenuSection{7, {}, {ParameterMenuAction{.id = 8, .label = "Edit", .actionID = 42}}},
        };
    }

    QWidget& showMenu(bool showChevronForSingleItem = true) {
        return find(show(new SelectablePropertyView("Style", parameter, requests, "style", showChevronForSingleItem)),
                    "style");
    }

    // A cast to a reference throws std::bad_cast if the open popup is not a QMenu, so the test
    // fails instead of reading a wrong popup.
    static QMenu& openMenu() { return dynamic_cast<QMenu&>(openPopup()); }
};

TEST_F(MenuRow, ListsTheEntriesAndSpeaksTheirOwnTexts) {
    QWidget& menu = showMenu();
    EXPECT_EQ(accessibleValue(menu), "rhythm and blues");
    click(menu);
    // "Unlisted" is left out. The titled section puts its title in the list, while the section
    // with an empty title adds nothing but a separator.
    EXPECT_EQ(menuTitles(openMenu()), (Log{"Off", "Styles", "R&B", "Dub", "-", "More", "-", "Edit"}));
    EXPECT_FALSE(openMenu().actions()[3]->isEnabled());
    // Qt can collapse a separator so that it takes no room; the one after "Dub" has to keep its
    // place.
    EXPECT_FALSE(openMenu().actionGeometry(openMenu().actions()[4]).isEmpty());

    const QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&openMenu())->child(2);
    EXPECT_EQ(entry->text(QAccessible::Name), "rhythm and blues");
    EXPECT_TRUE(entry->state().checked);
    // The menu stays open here, so the tick has to change in the entry that was already read.
    parameter->setSelectedValue(0);
    settle();
    EXPECT_FALSE(entry->state().checked);
}

TEST_F(MenuRow, TheClosedMenuIsSpokenAsShownUnlessItsItemHasASpokenText) {
    // The first choice has a second text, the next has a spoken text as well, and the last has
    // just its label. The spoken text goes first, then the second text, then the label.
    parameter->menuItems = Entries{Choice{0, "Automatic", "Auto: Any Mode"},
                                   Choice{1, "R&B", "Soul", "rhythm and blues"}, Choice{2, "Swing"}};
    QWidget& menu = showMenu();
    for (const auto& [selected, spoken] :
         std::vector<std::pair<Int, std::string>>{{0, "Auto: Any Mode"}, {1, "rhythm and blues"}, {2, "Swing"}}) {
        parameter->setSelectedValue(selected);
        settle();
        EXPECT_EQ(accessibleValue(menu), spoken) << selected;
    }
}

TEST_F(MenuRow, SendsOneRequestForEachPick) {
    QWidget& menu = showMenu();
    for (const auto& path : std::vector<Log>{{"R&B"}, {"More", "Swing"}, {"Edit"}}) {
        click(menu);
        pickFromMenu(path);
    }
    // "Edit" sends its actionID 42 and not its id 8, and makes no selection.
    EXPECT_EQ(requests->taken(), (Log{"select 1 2 2", "select 1 6 2", "action 42 - -1"}));
    EXPECT_TRUE(menu.findChildren<QMenu*>().isEmpty());

    showWindow(*window);
    // The picks left the selected value at 2. From there Down passes over the disabled "Dub" and
    // the unlisted entry and reaches 6 inside the submenu, and Up reaches 0.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(requests->taken(), (Log{"select 1 6 2", "select 1 0 2"}));
}

TEST_F(MenuRow, TheArrowsPickTheNeighbourInTheMenusOrder) {
    // The ids do not follow the positions. From id 1 in the middle, Down gives 3 and Up gives 5;
    // going by number, Up would find nothing below 1.
    parameter->menuItems = Entries{Choice{5, "Late"}, Choice{1, "Early"}, Choice{3, "Middle"}};
    parameter->setSelectedValue(1);
    showMenu();
    showWindow(*window);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(requests->taken(), (Log{"select 1 3 2", "select 1 5 2"}));
}

TEST_F(MenuRow, ASingleItemCanStandWithoutAMenu) {
    // Kept to be put back below, where the same view has to offer a menu again once there are
    // several entries.
    const SharedMenuItems several = parameter->menuItems();
    parameter->menuItems = Entries{Choice{2, "Only"}};
    QWidget& menu = showMenu(false);
    click(menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    parameter->menuItems = several;
    settle();
    click(menu);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    // Disabling the parameter must also close a menu that is already open.
    parameter->isEnabled = false;
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MenuRow, ADynamicMenuIsCompletedBeforeItOpensAndStaysSo) {
    struct Completing : NullParameterUpdateController {
        void updateMenu(Int) override { target->menuItems = Entries{Choice{0, "A"}, Choice{1, "B"}}; }
        void setParameter(const SelectableParameterChangeRequest& request) override {
            // Looks the label up at the moment of the request, and so records which list was in
            // force: id 0 is "A" in the completed list and "B" in the one that the test sets
            // later.
            picked = target->labelsOfSelectedMenuItem(request.selectedValue).label;
        }
        std::string picked;
        ParameterViewModel* target = nullptr;
    };
    const auto controller = std::make_shared<Completing>();
    controller->target = parameter.get();
    parameter->hasDynamicMenu = true;
    click(find(show(new SelectablePropertyView("Port", parameter, controller, "port")), "port"));
    EXPECT_EQ(menuTitles(openMenu()), (Log{"A", "B"}));

    // The open menu must keep the entries it was opened with, even though the parameter now has
    // others.
    parameter->menuItems = Entries{Choice{0, "B"}};
    EXPECT_EQ(menuTitles(openMenu()), (Log{"A", "B"}));

    // An update between the click and its request.
    QMenu& menu = openMenu();
    menu.actions()[0]->trigger();
    menu.close();
    // The list changes after the pick but before the event loop runs. The pick still has to be
    // matched with the entries the menu showed, or id 0 would be recorded as "B".
    parameter->menuItems = Entries{Choice{0, "B"}};
    settle();
    EXPECT_EQ(controller->picked, "A");
}

TEST_F(MenuRow, APickMayDestroyTheRow) {
    // The request destroys the window and the row with it, so the row's code must not touch its
    // own members after sending.
    requests->onRequest = [this] { window.reset(); };
    click(showMenu());
    pickFromMenu({"Off"});
    EXPECT_EQ(window, nullptr);
}

TEST_F(MenuRow, SegmentsWriteTheViewModelAndSurviveAMixedSelection) {
    // No segment has the index -1, so the row starts with nothing chosen and an empty value.
    parameter->setSelectedValue(-1);
    QWidget& segments = find(show(new SegmentedPropertyView({"A", "B", "C"}, parameter, requests, "s")), "s");
    EXPECT_EQ(accessibleValue(segments), "");
    click(find(segments, "C"));
    EXPECT_EQ(accessibleValue(segments), "C");
    // "C" is the last segment, so Right sends nothing, and Left moves to "B" with index 1.
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(requests->taken(), (Log{"select 1 2 2", "select 1 1 2"}));
}

} // namespace
} // namespace zq::test
