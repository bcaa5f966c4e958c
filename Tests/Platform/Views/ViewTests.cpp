/*
 * Shows small widget trees in real windows, drives them with keys, clicks and model writes, and
 * checks what they then show, hold and announce. A write to a model or to the environment reaches
 * a view when the event loop runs, so settle() stands between such a change and the expectation on
 * it. Widgets made with new are handed to a stack, a parent or shown(), whose result holds the
 * window until the test ends. The counter model and its view serve the tests of refreshing, hiding
 * and accessibility, while the later groups cover swapped content, focus rings, popovers and menu
 * texts.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using testing::ElementsAre;

// The default applies where no ancestor sets a value, which is why a view shown alone announces
// "1none".
struct UnitKey {
    static std::string defaultValue() { return "none"; }
};

struct Counter : Observable {
    Published<int> count{this};
};

// Logs one string for each refresh, so a test can count the refreshes as well as read the values.
// The model is held by reference and must outlive the view.
struct CounterView : View<>, AccessibleElement {
    explicit CounterView(Counter& counter) : model(counter) {
        observe(model);
        setMinimumSize(40, 20);
    }

    void refresh() override {
        shown.push_back(std::to_string(model.count()) + environment(*this, UnitKey()));
        // A negative count hides the view from within its own refresh. Since nothing else shows it
        // again, refresh() has to go on running while the view is hidden.
        zq::isVisible(*this, model.count() >= 0);
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    // back() is undefined on an empty vector, so one refresh must have run before the value is
    // read.
    std::string accessibleValue() const override { return shown.back(); }
    std::vector<AccessibleAction> accessibleActions() override {
        // The action changes the model alone; the announced value follows through refresh().
        return {{QAccessibleActionInterface::increaseAction(), [this] { model.count = model.count() + 1; }}};
    }

    Counter& model;
    std::vector<std::string> shown;
};

TEST(View, RefreshesOnceWithTheStoredValuesAndTheEnvironment) {
    Counter counter;
    auto* view = new CounterView(counter);
    auto* stack = vStack({hStack({view})});
    // Set on the outer stack, the unit has to pass through the inner one to reach the view. It is
    // set before the window is shown, so the first entry is already "0dB".
    setEnvironment(*stack, UnitKey(), "dB");
    const auto window = shown(stack);

    // Two writes before the event loop runs give one refresh with the last value, hence "2dB" and
    // no entry for 1.
    counter.count = 1;
    counter.count = 2;
    settle();
    // Setting the value that is already there must cause no refresh, or "2dB" would be logged
    // twice.
    setEnvironment(*stack, UnitKey(), "dB");
    settle();
    // The inner stack is the nearer ancestor, so its unit wins over the outer "dB", and this
    // change alone brings a refresh.
    setEnvironment(*view->parentWidget(), UnitKey(), "ms");
    settle();
    EXPECT_THAT(view->shown, ElementsAre("0dB", "2dB", "2ms"));

    // A refresh asked for by this write must not reach the view once it has been deleted.
    counter.count = 3;
    delete view;
    settle();
}

TEST(View, HiddenTakesNoRoomAndComesBack) {
    Counter counter;
    // With -1 the first refresh hides the counter, so the label starts at the top of the window.
    counter.count = -1;
    auto* below = new Label("Below");
    const auto window = shown(vStack({new CounterView(counter), below, spacer()}), {100, 100});
    EXPECT_EQ(below->y(), 0);
    counter.count = 0;
    settle();
    // The counter's minimum height of 20 pushes the label down again.
    EXPECT_GE(below->y(), 20);
}

TEST(AccessibleElement, OffersValueAndActionsButActsOnlyWhileEnabled) {
    Counter counter;
    const auto view = shown(new CounterView(counter));
    performAccessibleAction(*view, QAccessibleActionInterface::increaseAction());
    // The second action has to be ignored, so the count stays at 1.
    view->setEnabled(false);
    performAccessibleAction(*view, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(accessibleValue(*view), "1none");
}

TEST(AccessibleElement, AComboBoxIsNamedByItsLabelAndValuedByItsEntry) {
    const auto window = shown(new QWidget);
    auto* named = new QComboBox(window.get());
    named->addItems({"Every Stem", "Vocals"});
    accessibilityLabel(*named, "Preset");
    // This box gets no label through accessibilityLabel(); its name comes from the QLabel that has
    // it as its buddy.
    auto* withBuddy = new QComboBox(window.get());
    withBuddy->addItem("Low Pass");
    (new QLabel("Mode", window.get()))->setBuddy(withBuddy);

    EXPECT_EQ(accessibleName(*named), "Preset");
    EXPECT_EQ(accessibleValue(*named), "Every Stem");
    EXPECT_EQ(accessibleName(*withBuddy), "Mode");
    EXPECT_EQ(accessibleValue(*withBuddy), "Low Pass");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(named)->role(), QAccessible::ComboBox);

    named->setCurrentIndex(1);
    EXPECT_EQ(accessibleValue(*named), "Vocals");
    performAccessibleAction(*named, QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(named->view()->isVisible());
    EXPECT_TRUE(accessibleState(*named).expanded);
    named->hidePopup();
}

TEST(AccessibleElement, ReadingAComboBoxChangesNeitherTheFocusNorAnOpenEdit) {
    auto* box = new QComboBox;
    box->addItems({"Replace", "Add"});
    auto* control = new QLineEdit;
    auto* anchor = new QPushButton("Anchor");
    const auto window = shown(vStack({box, control, anchor, spacer()}), {400, 300});
    // The guard reports the end of its edit here, so the count must stay 0 while the box is merely
    // read.
    int endings = 0;
    EditGuard edit(*control, [&endings] { ++endings; });
    // As a screen reader's step on a control under an open popover: the focus is on the control, not in the popover.
    const auto popover = presentPopover(*anchor, new QLineEdit);
    // The focus is set after the popover has opened, since opening it moves the focus into the
    // popover's field.
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control);
    ASSERT_TRUE(edit.begin());

    // The box has never opened, so its list has never been built.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->state().expanded);
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_TRUE(edit.isOpen());
    EXPECT_EQ(endings, 0);

    press(Qt::Key_Escape);
    box->showPopup();
    EXPECT_TRUE(accessibleState(*box).expanded);
    box->hidePopup();
    EXPECT_FALSE(accessibleState(*box).expanded);
}

TEST(SwappedContent, RebuildsOnlyForANewKeyAndKeepsTheFocusOrder) {
    Counter counter;
    // The key is the count divided by ten in whole numbers: 0 to 9 share the key 0, and 10 gives 1
    // and with it a new field.
    auto* swapped = new SwappedContent<int>([&] { return counter.count() / 10; }, [](int) { return new QLineEdit; });
    swapped->observe(counter);
    auto* first = new QLineEdit;
    auto* root = new View<>;
    root->setLayout(vStackLayout({first, swapped, new QLineEdit}));
    const auto window = shown(root);

    // A QPointer turns null when its object is deleted, so it shows that the old field is really
    // gone and not just replaced.
    const QPointer original = swapped->content();
    counter.count = 9;
    settle();
    EXPECT_EQ(swapped->content(), original);
    counter.count = 10;
    settle();
    EXPECT_FALSE(original);

    click(*first);
    // The new field was created after the last one in the layout, and Qt appends new widgets to
    // the focus chain. Tab reaches it next only if the swap puts it back in its place.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), swapped->content());
}

TEST(FocusRing, ShowsFromAnyKeyUntilTheNextMousePressInEveryWindow) {
    auto* first = new QLineEdit;
    auto* second = new QPushButton("Second");
    const auto window = shown(vStack({first, second, spacer()}), {400, 300});
    // Each reading also checks that the window's attribute agrees with isUsingKeyboard(), so a
    // mismatch fails at the step where it arises.
    const auto ringShows = [](QWidget& widget) {
        // Qt's styles read the window's attribute.
        EXPECT_EQ(widget.window()->testAttribute(Qt::WA_KeyboardFocusChange), isUsingKeyboard());
        return showsFocusRing(widget);
    };
    click(*first);
    EXPECT_FALSE(ringShows(*first));
    // A modifier pressed alone does not count as using the keyboard.
    press(Qt::Key_Shift);
    EXPECT_FALSE(ringShows(*first));
    // The focus stays on the field, yet the key switches the ring on for it.
    press(Qt::Key_Up);
    EXPECT_TRUE(ringShows(*first));
    EXPECT_FALSE(showsFocusRing(*second));

    // A popover that the keyboard opens shows its own.
    auto* field = new QLineEdit;
    presentPopover(*second, field);
    EXPECT_TRUE(ringShows(*field));
    // The click lands in the empty corner, closes the popover and counts as use of the mouse, so
    // the button that gets the focus back shows no ring.
    click(*window, {390, 290});
    EXPECT_FALSE(ringShows(*second));
    press(Qt::Key_F2);
    EXPECT_TRUE(ringShows(*second));
}

TEST(FocusRing, ARaisedToolButtonShowsItsRing) {
    auto* field = new QLineEdit;
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFixedSize(24, 24);
    applyControlStyle(*button);
    const auto window = shown(vStack({field, button, spacer()}), {200, 120});
    const auto ringShows = [&] {
        settle();
        // The point (12, 1) is in the middle of the top edge of the 24 by 24 button, where the
        // ring's line runs. It moves with the fixed size above. grab() renders the widget itself,
        // so the ring has to lie within its bounds.
        return button->grab().toImage().pixelColor(12, 1) == qColor(Color::accent());
    };
    click(*field);
    EXPECT_FALSE(ringShows());
    press(Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_TRUE(ringShows());
}

TEST(FocusRing, TabIntoAScrollAreaFromOutsideBringsTheControlIntoView) {
    auto* before = new QPushButton("Before");
    std::vector<StackItem> rows;
    for (int index = 0; index < 20; ++index)
        rows.emplace_back(new QPushButton(QString::number(index)));
    QScrollArea* area = scrollView(vStack(rows));
    const auto window = shown(vStack({before, area}), {200, 160});
    // Maps the control into the viewport's coordinates and asks for all of it, so a row cut by an
    // edge counts as out of view.
    const auto isInView = [&](QWidget& control) {
        const QRect place(control.mapTo(area->viewport(), QPoint()), control.size());
        return area->viewport()->rect().contains(place);
    };
    // Scrolled to the end, the first row starts out of view; without this step the test would pass
    // even if Tab scrolled nothing.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    before->setFocus();
    press(Qt::Key_Tab);
    QWidget& first = *rows.front().widget;
    ASSERT_TRUE(first.hasFocus());
    EXPECT_TRUE(isInView(first));

    // Round from the start of the window to its end.
    before->setFocus();
    // Going back from the first control wraps round to the last row, which is out of view because
    // the previous step scrolled to the top.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget& last = *rows.back().widget;
    ASSERT_TRUE(last.hasFocus());
    EXPECT_TRUE(isInView(last));
}

TEST(FocusRing, ARingOutsideAFullWidthRowKeepsClearOfItsFirstLetter) {
    auto* field = new QLineEdit;
    auto* row = new QPushButton("Randomize");
    drawFocusRingOutside(*row, 6);
    // The padding leaves room beside the row for a ring that lies beyond its edges.
    const auto window = shown(vStack({field, row, spacer()}, {.padding = 10}), {240, 120});
    press(Qt::Key_Tab);
    ASSERT_TRUE(row->hasFocus());
    const auto* ring = window->findChild<QFocusFrame*>();
    ASSERT_TRUE(ring && ring->isVisible());
    // The row's text starts at its edge; the ring, 2 wide, leaves a gap before it.
    const QRect around = ring->geometry();
    // At least 3 pixels must stay clear between the inner edge of the ring and the row. For a row
    // at x 10 the ring has to start at 5 or less, as 5 + 2 = 7 = 10 - 3.
    EXPECT_LE(around.left() + 2, row->x() - 3);
    EXPECT_GE(around.right() - 2, row->geometry().right() + 3);
    EXPECT_TRUE(around.contains(row->geometry()));

    click(*field);
    EXPECT_FALSE(ring->isVisible());
}

TEST(Popover, TakesTheKeysAndClosesOnceHoweverItEnds) {
    auto* anchor = new QPushButton("Anchor");
    const auto window = shown(vStack({anchor, spacer()}), {400, 300});
    const std::function<void()> endings[] = {
        [] { press(Qt::Key_Escape); },
        [&] {
            click(*window, {390, 290});
        },
        [&] { anchor->setEnabled(false); },
        [&] { anchor->hide(); },
    };
    for (const auto& end : endings) {
        // The third ending leaves the anchor disabled, so it is enabled again here. Hiding must
        // stay the last ending, because the loop does not show the anchor again.
        anchor->setEnabled(true);
        int closings = 0;
        auto* field = new QLineEdit;
        const auto popover = presentPopover(*anchor, field, {.onClose = [&] { ++closings; }});
        // Nothing clicks the field first, so the text arrives only if opening the popover gave it
        // the keyboard.
        type("Ab 1");
        EXPECT_EQ(field->text(), "Ab 1");
        end();
        settle();
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(popover);
    }
}

TEST(Popover, GivesTheFocusBackToTheControlThatOpenedIt) {
    auto* before = new QLineEdit;
    auto* anchor = new QPushButton("Anchor");
    auto* silent = new Label("Silent");
    const auto window = shown(vStack({before, anchor, silent, spacer()}), {400, 300});
    // The offscreen platform leaves no window active once a popup has closed; a window manager activates it again.
    const auto focusedOnReturn = [&] {
        window->activateWindow();
        settle();
        return QApplication::focusWidget();
    };
    // The focus starts on another control, so that a return to the anchor cannot be confused with
    // a return to the previous focus.
    before->setFocus();
    presentPopover(*anchor, new QLineEdit);
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedOnReturn(), anchor);

    // Also after a click outside.
    before->setFocus();
    presentPopover(*anchor, new QLineEdit);
    click(*window, {390, 290});
    EXPECT_EQ(focusedOnReturn(), anchor);

    // An anchor that takes no focus leaves it where it was.
    before->setFocus();
    presentPopover(*silent, new QLineEdit);
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedOnReturn(), before);
}

TEST(Popover, FlipsAndShiftsToStayOnScreen) {
    const QRect screen(0, 0, 800, 600);
    // The popover is centred under the anchor with a gap of 4: x is 300 + 30 - 50 = 280, and y is
    // 100 + 20 + 4 = 124.
    EXPECT_EQ(popoverPosition({100, 200}, {300, 100, 60, 20}, Qt::BottomEdge, screen), QPoint(280, 124));
    // Below the anchor it would end at 524 + 200 = 724, past 600, so it flips above: 500 - 4 - 200
    // = 296. Centred, x would be 730 and the right edge 830, so it shifts left to 700.
    EXPECT_EQ(popoverPosition({100, 200}, {760, 500, 40, 20}, Qt::BottomEdge, screen), QPoint(700, 296));
    // On the left x would be 10 - 4 - 100 = -94, so it flips to the right: 10 + 40 + 4 = 54.
    // Centred, y would be -90 and is held at 0.
    EXPECT_EQ(popoverPosition({100, 200}, {10, 0, 40, 20}, Qt::LeftEdge, screen), QPoint(54, 0));
}

TEST(Strings, AnAmpersandSurvivesInAMenu) {
    const auto window = shown(new QWidget);
    // Declared after its parent, the menu is destroyed first and leaves the window's children. In
    // the other order the window would delete an object on the stack.
    QMenu menu(window.get());
    bool isPicked = false;
    // Qt takes a single ampersand in an action's text as the mark of a shortcut letter, and would
    // show "RB" without the conversion.
    menu.addMenu("More")->addAction(withoutMnemonics("R&B"), [&] { isPicked = true; });
    menu.popup({10, 10});
    pickFromMenu({"More", "R&B"});
    EXPECT_TRUE(isPicked);
}

} // namespace
} // namespace zq::test
