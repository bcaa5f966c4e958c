/*
 * Checks the order in which Tab walks through the note chooser, by collecting the accessible name
 * of each widget that gets the focus.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Controls/NoteSelection.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

TEST(NoteSelection, TabGoesUpTheOctaveAndThenToTheOctaves) {
    const auto chooser = shown(new SimpleNoteSelectionView(std::nullopt, false, ChromaticNote(60), [](auto) {}));
    // As a page or a popover does when it shows it.
    restoreFocusOrder(*chooser);
    find(*chooser, "C").setFocus();
    std::vector<std::string> reached;
    // Starting from C, eleven presses reach the other notes, and two more show that the octaves
    // follow, from the lowest up.
    for (int step = 0; step < 13; ++step) {
        press(Qt::Key_Tab);
        reached.push_back(accessibleName(*QApplication::focusWidget()));
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"C♯", "D", "D♯", "E", "F", "F♯", "G", "G♯", "A", "A♯", "B",
                                                 "Octave -2", "Octave -1"}));
}

} // namespace
} // namespace zq::test
