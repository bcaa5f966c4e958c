/*
 * Puts property rows in a window, works them with clicks, keys and accessibility actions, and
 * compares the requests they send with lines of a log. A row asks and does not change the
 * parameter itself, so a test plays the host: it writes to the parameter and calls settle() before
 * it looks at the row again. requests->taken() hands over the log and empties it, so a comparison
 * covers what came since the one before. Other tests look at what no request shows: positions,
 * layout and paint events, pixels, popups.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/Host/QuickHelp.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/PropertyViews/Actions/LeftRightActionsView.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/PropertyViews/Text/NavigationPropertyView.h"

#include <QApplication>

namespace zq::test {
namespace {

using Row = RowFixture;

TEST_F(Row, AToggleShowsOnlyWhatTheHostAnswers) {
    parameter->setBoolValue(true);
    parameter->hasMixedValue = true;
    QWidget& row = show(new TogglePropertyView("Mute", parameter, requests, "mute"));
    click(row);
    press(Qt::Key_Space);
    EXPECT_FALSE(accessibleState(row).checked);
    EXPECT_EQ(accessibleValue(row), "multiple values");

    parameter->hasMixedValue = false;
    performAccessibleAction(row, QAccessibleActionInterface::toggleAction());
    parameter->isEnabled = false;
    settle();
    click(row);
    // While mixed, both presses ask for 1, as the host has not answered the first. Once the mix is
    // gone the value is true, so the action asks for 0, and the click on the disabled row adds
    // nothing.
    EXPECT_EQ(requests->taken(), (Log{"bool 1 1 -1", "bool 1 1 -1", "bool 1 0 -1"}));
}

TEST_F(Row, HiddenRowsAndEmptySectionsTakeNoRoom) {
    QWidget* last = new TogglePropertyView("B", second, requests, "b");
    QWidget& page = show(form(
        {formSection({new RowGroup({new TogglePropertyView("A", parameter, requests, "a")})}), formSection({last})},
        {.spacing = 12}));
    // The gap of 12 and a first section 30 high put the second at 42. When its one row is hidden,
    // the section and its gap both go, and the second starts at 0.
    EXPECT_EQ(last->mapTo(&page, QPoint()).y(), 42);
    parameter->isVisible = false;
    settle();
    EXPECT_EQ(last->mapTo(&page, QPoint()).y(), 0);
    parameter->isVisible = true;
    settle();
    EXPECT_EQ(last->mapTo(&page, QPoint()).y(), 42);
}

TEST_F(Row, ANewValueRepaintsItsOwnRowAndLaysNothingOut) {
    struct Watcher : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            layouts += event->type() == QEvent::LayoutRequest;
            neighbourPaints += event->type() == QEvent::Paint && watched->objectName() == "neighbour";
            return false;
        }
        int layouts = 0;
        int neighbourPaints = 0;
    } watcher;
    // The second choice is the wider one: a row that took its width from the chosen text would ask
    // for a new layout when that choice comes up.
    parameter->menuItems =
        std::vector<ParameterMenuItem>{ParameterMenuChoice{0, "Off"}, ParameterMenuChoice{1, "Much longer"}};
    show(formSection({new TogglePropertyView("A", parameter, requests, "a"),
                      new SelectablePropertyView("B", parameter, requests, "b"),
                      new ClockPropertyView("C", parameter, requests, "c"),
                      new TextPropertyView("D", parameter, requests, "d"),
                      new TogglePropertyView("E", second, requests, "neighbour")}));
    // The focus change and the first paint must be over before the filter goes in, or they would
    // be counted as well.
    elsewhere->setFocus();
    settle();

    qApp->installEventFilter(&watcher);
    for (const ParameterValueType& value : std::vector<ParameterValueType>{true, Int(1), SegmentedValue("5 2 1 7")}) {
        parameter->value = value;
        settle();
    }
    EXPECT_EQ(watcher.layouts, 0);
    EXPECT_EQ(watcher.neighbourPaints, 0);
}

// The steps are preAction, the request and postAction. The first deletes the window with the
// button in it, so the click has to finish from what it holds outside the widget.
TEST_F(Row, AButtonRunsAllThreeStepsEvenIfTheFirstDestroysIt) {
    parameter->index = 3;
    Log beforeTheLast;
    click(show(new ButtonPropertyView(
        {}, parameter, requests, "go",
        {.preAction = [this] { window.reset(); }, .postAction = [&] { beforeTheLast = requests->taken(); }})));
    // Taken inside postAction, the log shows that the request was out by then; its last field is
    // the index 3.
    EXPECT_EQ(beforeTheLast, Log{"action 1 - 3"});
}

TEST_F(Row, EachOfTwoActionsFollowsItsOwnParameter) {
    parameter->isEnabled = false;
    parameter->isVisible = false;
    QWidget& row = show(new LeftRightActionsPropertyView("Tempo", {"-", parameter, "Less", "less"},
                                                         {"+", second, "More", "more"}, requests));
    click(find(row, "less"));
    click(find(row, "more"));
    EXPECT_EQ(requests->taken(), Log{"action 2 - -1"});
    EXPECT_EQ(find(row, "more").parentWidget()->width(), 112);
}

TEST_F(Row, AnActionHeldByTheKeyOrWithASecondButtonIsNoClickOnceTheHostSelectsAnotherObject) {
    QWidget& row = show(new LeftRightActionsPropertyView("Tempo", {"-", parameter, "Less", "less"},
                                                         {"+", second, "More", "more"}, requests));
    for (const HeldClick way : heldClicks) {
        SCOPED_TRACE(describe(way));
        // The undisturbed hold comes first, to prove that this way of clicking does send the
        // action; without it an empty log after the interruption would prove nothing.
        runSteps(heldClick(find(row, "more"), way, [] {}));
        EXPECT_EQ(requests->taken(), Log{"action 2 - -1"});
        runSteps(heldClick(find(row, "more"), way, EditGuard::interruptAny));
        EXPECT_EQ(requests->taken(), Log{});
    }
}

TEST_F(Row, ANavigationRowLeadsOnOnlyWhileBothTextsAreEnabled) {
    auto* link = new NavigationPropertyView(parameter, second, [] { return new QWidget; });
    const auto& stack = show(new NavigationStack(link));
    second->isEnabled = false;
    settle();
    click(*link);
    EXPECT_EQ(stack.depth(), 0U);
    second->isEnabled = true;
    settle();
    click(*link);
    EXPECT_EQ(stack.depth(), 1U);
}

TEST_F(Row, TheRingOfAFullWidthRowShowsAfterAnyKeyAndCoversNoneOfItsText) {
    parameter->setStringValue("Control Change 74");
    const std::function<QWidget*()> rows[] = {
        [&] {
            return new NavigationPropertyView(
                parameter, second, [] { return new QWidget; }, NavigationPropertyView::Alignment::vertical);
        },
        [&] { return new NavigationPropertyView(parameter, second, [] { return new QWidget; }); },
        [&] { return new ButtonPropertyView({}, parameter, requests, "go"); },
        [&] {
            return new TogglePropertyView("Each", parameter, requests, "each",
                                          {.propertyToggleStyle = PropertyToggleStyle::checklist});
        },
    };
    for (const auto& make : rows) {
        QWidget* row = make();
        show(formSection({row}));
        row->setFocus();
        settle();
        // Focus set from code draws no ring yet, so this is the picture to compare with. F2 stands
        // for any key.
        const QImage plain = window->grab().toImage();
        press(Qt::Key_F2);
        const QImage ringed = window->grab().toImage();
        // The text may start at the row's edge; only the ring's rounded corners reach into the row's own corners.
        const QRect text = QRect(row->mapTo(window.get(), QPoint()), row->size()).adjusted(0, 4, 0, -4);
        // Counts the pixels that the key changed, and those of them inside the text area. For a
        // row 30 high that area is 22 high, so more than 44 pixels must change, about two
        // one-pixel sides of that height, and none inside it.
        int changed = 0;
        int covered = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const bool isRing = plain.pixel(x, y) != ringed.pixel(x, y);
                changed += isRing;
                covered += isRing && text.contains(x, y);
            }
        }
        const char* kind = typeid(*row).name();
        EXPECT_GT(changed, 2 * text.height()) << kind;
        EXPECT_EQ(covered, 0) << kind;

        // The mouse puts the ring away. Equality with the first picture also shows that F2 left no
        // other mark on the row.
        click(*window, {1, 1});
        EXPECT_EQ(window->grab().toImage(), plain);
    }
}

TEST_F(Row, APickerIsOpenExactlyWhileItsFlagIsSet) {
    const auto flag = std::make_shared<PopoverPresentationViewModel>();
    QWidget& row = show(new ColorPropertyView("Color", parameter, requests, nullptr, "color", {flag}));
    EXPECT_EQ(accessibleValue(row), "not set");

    // Deleting the window has to come last, as it takes the row along and leaves nothing to open
    // again. The flag lives on in the test's own pointer and must still drop to false.
    const std::function<void()> waysToClose[] = {[] { press(Qt::Key_Escape); }, [&] { flag->showPopover = false; },
                                                 [&] { parameter->isEnabled = false; }, [&] { window.reset(); }};
    for (const auto& close : waysToClose) {
        parameter->isEnabled = true;
        flag->showPopover = true;
        settle();
        EXPECT_NE(QApplication::activePopupWidget(), nullptr);
        close();
        settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(flag->showPopover());
    }
}

TEST_F(Row, QuickHelpFollowsTheKeyboardAndFallsBackToTheDefault) {
    struct Host : QuickHelpHost {
        QuickHelpRect rectForView(const QWidget*) const override { return {}; }
        void showQuickHelp(const std::string& id, const QWidget*, QuickHelpRect) override { shown = id; }
        std::string shown;
    };
    const auto host = std::make_shared<Host>();
    setQuickHelpHost(host);
    show(quickHelpAccess(formSection({quickHelpID(new TogglePropertyView("A", parameter, requests, "a"), "help")})));
    elsewhere->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(host->shown, "help");
    // Hiding the focused row takes its help away, and the host is told the default id rather than
    // left with the old one.
    parameter->isVisible = false;
    settle();
    EXPECT_EQ(host->shown, kQuickHelpDefaultQuickHelpID);
}

} // namespace
} // namespace zq::test
