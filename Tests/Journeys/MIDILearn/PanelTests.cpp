/*
 * Drives the panel through the fixture's clicks, knob turns and key presses, then compares its
 * size, spoken rows, focus and the surface's assignments. learn() puts the newest assignment in
 * row 0, so the order of its arguments decides which row a test opens or deletes. It also works
 * the host's window, which is why tests call present() on the panel before they send it keys.
 */
#include "Journeys/MIDILearn/MIDILearnJourney.h"

#include <QApplication>
#include <QLineEdit>

namespace zq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using LearnPanel = MIDILearnJourney;

TEST_F(LearnPanel, GrowsWithItsRowsAndFollowsTheHandle) {
    // The height rises up to the fourth assignment and then stays at 414 while rows are still
    // added.
    for (const auto& [parameter, height] : {std::pair{"Keys.Volume", 185},
                                            {"Keys.Pan", 268},
                                            {"Bass.Volume", 341},
                                            {"Bass.Pan", 414},
                                            {"Drums.Volume", 414},
                                            {"Drums.Pan", 414}}) {
        learn({parameter});
        EXPECT_EQ(panel().size(), QSize(340, height)) << parameter;
    }
    ASSERT_EQ(rows().size(), 6u);

    Drag drag(find(panel(), "resizeHandle"));
    // Nine pixels are too few to resize, yet they count once the drag goes on: 414 + 9 + 21 + 20 =
    // 464.
    drag.by(0, 9);
    EXPECT_EQ(panel().height(), 414);
    drag.by(0, 21).by(0, 20);
    EXPECT_EQ(panel().height(), 464) << "The edge stays under the pointer, without animation";
    drag.by(0, 200);
    EXPECT_EQ(panel().height(), 560);
    // The pointer is now far above the lowest edge allowed, so the height stops at 236.
    drag.by(0, -500).release();
    EXPECT_EQ(panel().height(), 236);

    panel().present();
    for (int left = 6; left > 1; --left) {
        // Deleting moves the next row up to index 0, so the same click serves five times and
        // leaves one row.
        click(row(0), {100, 10});
        press(Qt::Key_Delete);
        wait();
    }
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(panel().height(), 185);
    EXPECT_TRUE(accessibleState(find(panel(), "resizeHandle")).invisible);
    Drag(find(panel(), "resizeHandle")).by(0, -100);
    EXPECT_EQ(panel().height(), 185);
}

TEST_F(LearnPanel, SubPagesEditTheAssignmentAndDeletingAsksFirst) {
    learn({"Keys.Pan", "Keys.Volume"});
    panel().present();
    openRow(0);

    tap("midiDeviceControl");
    // The second parameter learned, Keys.Volume, is in the opened row, so the knob's new name
    // later appears with "Volume" in the alert.
    click(*find(panel(), "name").findChild<QLineEdit*>());
    type("Knob 1");
    press(Qt::Key_Return);
    tap("backButton");
    EXPECT_EQ(accessibleName(find(panel(), "midiDeviceControl")), "Knob 1");

    EXPECT_EQ(accessibleValue(find(panel(), "MIDI Feedback")), "Off");
    tap("MIDI Feedback");
    QWidget& sendValue = find(panel(), "sendFeedback");
    click(sendValue, {sendValue.width() - 14, sendValue.height() / 2});
    tap("backButton");
    EXPECT_EQ(accessibleValue(find(panel(), "MIDI Feedback")), "On");
    EXPECT_TRUE(window().surface().isLearningPaused) << "Sub-pages leave the path alone";

    tap("Delete Assignment");
    EXPECT_THAT(texts(), Contains("Delete the Assignment \"Volume - Knob 1\"?"));
    tap("Cancel");
    EXPECT_TRUE(findShowing(panel(), "edit"));
    EXPECT_EQ(window().surface().assignments.all().size(), 2u);

    tap("Delete Assignment");
    click(find(find(panel(), "alert"), "Delete"));
    wait();
    EXPECT_THAT(rows(), ElementsAre(HasSubstr("Pan")));
    EXPECT_EQ(panel().height(), 185);
    EXPECT_FALSE(window().surface().isLearningPaused);
}

// The window manager gives the keyboard to the host's window when an alert closes, so a key meant for the panel would
// work the controller there.
TEST_F(LearnPanel, AnAlertThatClosesGivesTheKeyboardBackToThePanel) {
    learn({"Keys.Pan", "Keys.Volume"});
    panel().present();
    openRow(0);
    QWidget& deleteButton = find(panel(), "Delete Assignment");
    const auto closeAlert = [&](const std::function<void()>& close) {
        deleteButton.setFocus();
        press(Qt::Key_Space);
        wait();
        close();
        // Imitates the window manager. The panel has to take the keyboard back in the turns that
        // follow.
        window().activateWindow();
        settle();
        wait();
    };

    closeAlert([] { press(Qt::Key_Escape); });
    EXPECT_EQ(QApplication::activeWindow(), &panel());
    EXPECT_EQ(QApplication::focusWidget(), &deleteButton);

    // The page with the button goes away with its assignment, so focus has to land in the list's
    // first row instead.
    closeAlert([&] { click(find(find(panel(), "alert"), "Delete")); });
    EXPECT_EQ(QApplication::activeWindow(), &panel());
    ASSERT_THAT(rows(), ElementsAre(HasSubstr("Pan")));
    EXPECT_TRUE(row(0).isAncestorOf(QApplication::focusWidget())) << "on the list again";
}

} // namespace
} // namespace zq::test
