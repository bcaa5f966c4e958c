/*
 * Works the step sequencer window and its popovers for randomizing and pitch as a user or a screen
 * reader would, then compares the pattern with a fresh example pattern. Each test first calls
 * open(), which creates the window that every other helper searches. Most scenes start with a
 * popover open, so a test that needs the window behind it presses Escape first. The helpers read
 * what is selected, spoken and changed separately, so that tests can hold these against each
 * other.
 */
#include "ExampleHost/Scenes.h"
#include "ExampleHost/Windows/SequencerWindow.h"
#include "Support/Widgets.h"
#include "ZQApplication/Controls/Scrubber.h"
#include "ZQApplication/Platform/Views/FocusRing.h"

#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QTableWidget>
#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace zq::test {
namespace {

struct SequencerJourney : testing::Test {
    // May be called repeatedly in one test. The new window is built before the old one is
    // destroyed, and references into the old one end here.
    void open(std::string_view scene) {
        window_ = example::openScene(scene);
        settle();
    }

    // The cast is unchecked: open() must have run, with a scene that makes a sequencer window.
    example::SequencerWindow& window() const { return static_cast<example::SequencerWindow&>(*window_); }
    bool shows(const std::string& name) const { return findShowing(window(), name); }

    void pick(const std::string& menu, const std::string& entry) const {
        click(find(window(), menu));
        pickFromMenu({entry});
    }

    // The identifier may belong to the scrubber or to a widget around it, in which case the first
    // child widget has to be the scrubber. Anything else throws std::bad_cast.
    Scrubber& scrubber(const std::string& identifier) const {
        QWidget& found = find(window(), identifier);
        auto* itself = dynamic_cast<Scrubber*>(&found);
        return itself ? *itself : dynamic_cast<Scrubber&>(*found.findChild<QWidget*>());
    }

    void enter(const std::string& identifier, const std::string& text) const {
        click(scrubber(identifier));
        type(text);
        press(Qt::Key_Return);
    }

    QTableWidget& steps() const { return find<QTableWidget>(window(), "Steps"); }

    // The rectangle of a cell is in the coordinates of the viewport, not of the table, so the
    // click goes to the viewport.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) const {
        click(*steps().viewport(), steps().visualRect(steps().model()->index(row, 3)).center(), modifiers);
    }

    QAccessibleTableInterface& spokenSteps() const {
        return *QAccessible::queryAccessibleInterface(&steps())->tableInterface();
    }

    /// The rows that a screen reader says are selected, which are also those painted as selected.
    std::vector<int> rowsShownSelected() const {
        // Held in a variable so that begin and end come from the same list.
        const QList<int> rows = spokenSteps().selectedRows();
        return {rows.begin(), rows.end()};
    }

    // Compares row by row with a fresh pattern and returns the indexes that differ, counted from
    // 0. A row beyond the end of that pattern throws.
    std::vector<int> rowsChanged() const {
        std::vector<int> changed;
        const auto& rows = window().sequencer().document.state().rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] != example::Pattern().rows.at(row))
                changed.push_back(static_cast<int>(row));
        }
        return changed;
    }

    /// The name and value of each showing control in the open popover, as a screen reader finds them.
    static std::vector<std::string> spokenPopover() {
        std::vector<std::string> spoken;
        for (QWidget* widget : openPopup().findChildren<QWidget*>()) {
            // Skips widgets with neither a name nor a value, which are mere containers to a
            // listener.
            if (widget->isVisible() && accessibleName(*widget) + accessibleValue(*widget) != "")
                spoken.push_back(widget->objectName().toStdString() + ": " + accessibleName(*widget) + " = " +
                                 accessibleValue(*widget));
        }
        return spoken;
    }

    /// Every label of the open popover has the room that its text needs.
    static void expectNothingClipped() {
        QWidget& popover = openPopup();
        for (const QLabel* label : popover.findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            // Checks the label's lower edge in the popover's own coordinates: a label 20 high at y
            // 90 ends at 110, which is too low in a popover 100 high.
            EXPECT_LE(label->mapTo(&popover, QPoint(0, label->height())).y(), popover.height());
        }
    }

private:
    std::unique_ptr<example::HostWindow> window_;
};

TEST_F(SequencerJourney, RandomizingARow) {
    open("randomize");
    example::Sequencer& sequencer = window().sequencer();
    int reports = 0;
    const auto observer = sequencer.settingsDidChange.connect([&] { ++reports; });
    // 250 is above the limit and arrives as 100, with one report for the entry and none extra for
    // the correction.
    enter("probability", "250");
    EXPECT_EQ(sequencer.settings(1)->probability(), 100);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(shows("Offset the values of all steps in the row by a random amount ±."));

    pick("mode", "Generate Values");
    EXPECT_TRUE(shows("rangeLowerBound") && !shows("offset"));
    EXPECT_TRUE(shows("Generate random values within the specified range for all steps in the row."));
    enter("rangeUpperBound", "20");
    expectNothingClipped();

    click(find(window(), "randomize"));
    const auto& rows = sequencer.document.state().rows;
    EXPECT_THAT(rows[0].values[1], testing::Each(testing::Le(20)));
    // Only the first row may change; the next one must still equal the example.
    EXPECT_EQ(rows[1], example::Pattern().rows[1]);
    window().history()->undo();
    EXPECT_EQ(sequencer.document.state(), example::Pattern());
}

// The button is held down for one row while the selection moves to another. On release neither row
// may change, since the press was meant for a row that is no longer selected.
TEST_F(SequencerJourney, ARandomizePressedForOneRowDoesNothingWhenTheHostSelectsAnother) {
    open("randomize");
    Drag held(find(window(), "randomize"));
    find<QTableWidget>(window(), "Steps").selectRow(1);
    held.release();
    EXPECT_EQ(window().sequencer().selectedRow, 1);
    EXPECT_EQ(window().sequencer().document.state(), example::Pattern());
}

TEST_F(SequencerJourney, RandomizeRowChangesTheRowShownSelectedHoweverItWasSelected) {
    struct Case {
        std::string way;
        /// A plain click on a row first, where there is one.
        std::optional<int> clicked;
        std::function<void()> select;
        int row;
    };
    // The lambdas look the table up when they run, so they act on the window that the loop has
    // just opened. With "the Down key", for example, the click selects row 1 and the key moves to
    // row 2, which must be the one that changes.
    const Case cases[] = {
        {"a click", 1, [] {}, 1},
        {"the Down key", 1, [] { press(Qt::Key_Down); }, 2},
        {"the Up key", 2, [] { press(Qt::Key_Up); }, 1},
        {"a screen reader's selection", std::nullopt, [&] { spokenSteps().selectRow(2); }, 2},
        {"a screen reader's action on a cell", std::nullopt,
         [&] { spokenSteps().cellAt(1, 3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
         1},
        {"Ctrl and a click on the selected row", 1, [&] { clickRow(1, Qt::ControlModifier); }, 1},
    };
    for (const auto& [way, clicked, select, row] : cases) {
        SCOPED_TRACE(way);
        open("randomize");
        // Closes the popover that the scene opens with, so that clicks and keys reach the table.
        press(Qt::Key_Escape);
        if (clicked)
            clickRow(*clicked);
        select();
        settle();
        EXPECT_EQ(rowsShownSelected(), std::vector{row});
        click(find(window(), "Randomize Row…"));
        click(find(openPopup(), "randomize"));
        // Compares the rows changed with those shown selected now, so the selection must also have
        // survived the popover.
        EXPECT_EQ(rowsChanged(), rowsShownSelected());
    }
}

TEST_F(SequencerJourney, EachPopoverShowsWhereTheKeysGoAndGivesTheFocusBackToItsButton) {
    struct Case {
        std::string_view scene;
        std::vector<Qt::Key> keys;
        std::string button;
    };
    const Case cases[] = {{"randomize", {Qt::Key_Up}, "Randomize Row…"},
                          {"randomize-dual", {Qt::Key_Tab, Qt::Key_Up}, "Velocity and Value…"},
                          {"pitch", {Qt::Key_Down}, "Pitch…"}};
    for (const auto& [scene, keys, button] : cases) {
        open(scene);
        // Stops the test here on null, since the lines below dereference the focused widget.
        ASSERT_TRUE(openPopup().focusWidget()) << scene;
        // After the mouse, until a key.
        click(openPopup(), {1, 1});
        EXPECT_FALSE(showsFocusRing(*openPopup().focusWidget())) << scene;
        // Presses all keys but the last, which only move the focus. {Tab, Up} presses Tab here and
        // keeps Up for changing the value; a single key skips the loop.
        for (std::size_t index = 0; index + 1 < keys.size(); ++index)
            press(keys[index]);
        QWidget& focused = *openPopup().focusWidget();
        const std::string before = accessibleValue(focused);
        press(keys.back());
        EXPECT_NE(accessibleValue(focused), before) << scene;
        EXPECT_TRUE(showsFocusRing(focused)) << scene;

        press(Qt::Key_Escape);
        // A window manager activates the window again once the popup has gone; the offscreen platform does not.
        window().activateWindow();
        settle();
        EXPECT_EQ(QApplication::focusWidget(), &find(window(), button)) << scene;
        // Space works only if the button really has the focus, and it opens the popover again.
        press(Qt::Key_Space);
        EXPECT_NE(QApplication::activePopupWidget(), nullptr) << scene;
    }
}

TEST_F(SequencerJourney, EveryEditModeFitsItsPopover) {
    open("randomize");
    auto& editMode = *window().findChild<QComboBox*>();
    for (int mode = 0; mode < editMode.count(); ++mode) {
        // Closes the popover of the previous mode before the next one is set and opened.
        press(Qt::Key_Escape);
        editMode.setCurrentIndex(mode);
        window().randomizePattern();
        expectNothingClipped();
        EXPECT_EQ(shows("randomizeNotes"), mode == 0);
    }
}

TEST_F(SequencerJourney, TheDualPopoverHasAPageForEachTab) {
    open("randomize-dual");
    EXPECT_TRUE(shows("Randomize Velocity in All Rows"));
    click(find(openPopup(), "Value"));
    enter("probability", "5");
    // The value entered on the second page must reach settings 8 and leave settings 1 at 75, so
    // the two pages do not share their state.
    EXPECT_EQ(window().sequencer().settings(8)->probability(), 5);
    EXPECT_EQ(window().sequencer().settings(1)->probability(), 75);
}

TEST_F(SequencerJourney, ThePitchFooterFollowsTheMenus) {
    open("pitch");
    pick("key", "D");
    pick("scale", "Dorian");
    EXPECT_TRUE(shows("Notes in this pattern belong to the D Dorian scale."));
    pick("pitchSource", "Region Chords");
    EXPECT_FALSE(shows("Notes in this pattern belong to the D Dorian scale."));
    expectNothingClipped();

    // The box for offering key and scale is in the window behind, so the popover has to close
    // before the click.
    press(Qt::Key_Escape);
    click(find(window(), "Offer key and scale"), {8, 8});
    click(find(window(), "Pitch…"));
    EXPECT_TRUE(shows("pitchSource") && !shows("key") && !shows("scale"));
}

TEST_F(SequencerJourney, TheOpenPitchPopoverFollowsWhetherKeyAndScaleAreOffered) {
    open("pitch");
    for (const bool isOffered : {false, true}) {
        // As a screen reader can, behind the popover.
        performAccessibleAction(find(window(), "Offer key and scale"), QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(shows("key") && shows("scale"), isOffered);
        // Taken before Escape, because it reads whichever popover is open. The popover that
        // changed while open must read the same as one opened afresh.
        const std::vector<std::string> shown = spokenPopover();
        press(Qt::Key_Escape);
        click(find(window(), "Pitch…"));
        EXPECT_EQ(shown, spokenPopover()) << "offered: " << isOffered;
    }
}

} // namespace
} // namespace zq::test
