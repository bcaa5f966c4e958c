/*
 * Plays through chord editing in the example window: picking chords on the chord track, typing and
 * tapping in the chord popover, listening to MIDI input, and undo. Steps go in as clicks and keys,
 * or straight to the document where the host acts by itself, and the results are read from the
 * song, the popover's field and the inspector's levels. Time comes from a queue that is moved by
 * hand, so `wait` has to run after a step that starts delayed work and before its result is
 * checked.
 */
#include "ExampleHost/Windows/Chords/ChordArea.h"
#include "Journeys/SongJourney.h"
#include "Support/ManualQueue.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/Inspectors/OrrinOS/ChangeSizingPopover.h"

#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>

namespace zq::test {
namespace {

using testing::ElementsAre;

/// Comes first, so that the scene opens on its clock and with no memory of MIDI input.
struct FreshStart {
    FreshStart() { *ChordPopoverSessionStateKey::defaultValue() = {}; }
    ManualQueue queue;
};

struct ChordJourney : FreshStart, SongJourney {
    explicit ChordJourney(std::string_view scene = "chord") : SongJourney(scene) { wait(); }

    // Settling before the clock moves lets pending events put their work on the queue, so that it
    // can fall due within the 300; settling again handles what that work set off.
    void wait() {
        settle();
        queue.advance(Duration(300));
        settle();
    }

    void pickChord(const std::string& name, Qt::KeyboardModifiers modifiers = {}) {
        click(find(find(window(), "Chord Track"), name), {}, modifiers);
        wait();
    }

    // Finds the first chord whose harmony currently reads like the given name, so a chord is no
    // longer found by its old name once an edit has changed it. The exception then says which name
    // was sought.
    auto idOf(const std::string& chord) const {
        const auto& chords = song().chords;
        const auto found =
            std::ranges::find(chords, chord, [](const example::Chord& each) { return each.harmony.name(); });
        if (found == chords.end())
            throw std::runtime_error("No chord is named " + chord);
        return found->id;
    }

    Names selectedChords() const {
        Names names;
        for (const auto id : window().document().selection().chords)
            names.push_back(example::findByID(song().chords, id)->harmony.name());
        return names;
    }
};

struct ChordPopoverJourney : ChordJourney {
    ChordPopoverJourney() : ChordJourney("chord-popover") {}

    bool isOpen() const { return window().chordArea().popover(); }
    // This and `field` need the popover to be open; ask `isOpen` first where it may have closed.
    QWidget& popover() const { return *window().chordArea().popover(); }
    QLineEdit& field() const { return *popover().findChild<QLineEdit*>(); }
    bool isListening() const { return window().chordArea().instrument().isListening(); }

    // Clicks at half height, 12 pixels in from the right edge; the test that holds a button down
    // presses the same spot.
    void tap(const std::string& name) {
        QWidget& control = find(popover(), name);
        click(control, {control.width() - 12, control.height() / 2});
        wait();
    }

    // Return takes the typed name and leaves the popover open. With nothing typed since, Return
    // closes it, as the end of the first test shows.
    void enter(const std::string& name) {
        type(name);
        press(Qt::Key_Return);
        wait();
    }

    void openOn(const std::string& chord) {
        pickChord(chord);
        click(find(window(), "Edit Chord…"));
        wait();
    }
};

TEST_F(ChordPopoverJourney, TypingAndClickingAChord) {
    EXPECT_EQ(popover().size(), QSize(290, 161));
    EXPECT_TRUE(field().hasFocus());
    EXPECT_FALSE(findShowing(popover(), "typesGrid") || findShowing(popover(), "Preview"));

    enter("Am");
    // The popover starts without its grid of types and grows from 161 to 525 in height once a
    // chord is entered.
    EXPECT_EQ(popover().size(), QSize(290, 525));
    EXPECT_TRUE(accessibleState(find(popover(), "extension/Min")).checked);
    tap("extension/7");
    EXPECT_EQ(field().text(), "Am7");

    // Space starts the preview, so the field must not receive a blank. Tab and Shift+Tab below
    // then step through the chords.
    press(Qt::Key_Space);
    EXPECT_TRUE(findShowing(window(), "Stop"));
    EXPECT_EQ(field().text(), "Am7");

    press(Qt::Key_Tab);
    EXPECT_EQ(field().text(), "Fmaj7");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(field().text(), "Am7");
    press(Qt::Key_Return);
    EXPECT_FALSE(isOpen());
}

TEST_F(ChordPopoverJourney, AChordSymbolChecksTheButtonsAMusicianReadsInIt) {
    enter("Cmaj9");
    for (const char* button : {"extension/Maj", "extension/maj7", "extension/9"})
        EXPECT_TRUE(accessibleState(find(popover(), button)).checked) << button;
    EXPECT_FALSE(accessibleState(find(popover(), "extension/7")).checked);

    // The two sevenths replace each other, so this tap turns Cmaj9 into C9. The second tap removes
    // the seventh but keeps the 9, which leaves Cadd9.
    tap("extension/7");
    EXPECT_EQ(field().text(), "C9");
    tap("extension/7");
    EXPECT_EQ(field().text(), "Cadd9");
}

TEST_F(ChordPopoverJourney, ControlShiftTabMovesOnAndShiftTabMovesBack) {
    enter("C");
    // Qt reports Tab with Shift as Backtab, so it takes the Control key to tell this step forwards
    // from a step back.
    press(Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(field().text(), "Fmaj7");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(field().text(), "C");
}

TEST_F(ChordPopoverJourney, ANameThatTheHostCannotReadChangesNothing) {
    press(Qt::Key_Tab);
    enter("Hmm");
    EXPECT_EQ(song(), example::sampleSong());
    EXPECT_EQ(field().text(), "Fmaj7");
}

TEST_F(ChordPopoverJourney, APendingNameGoesFirstExceptBeforeTheRootNote) {
    enter("C7");
    type("Dm7");
    tap("extension/7");
    EXPECT_THAT(selectedChords(), ElementsAre("Dm7")) << "The button showed the old chord, so it switches on";

    // The root note menu drops the pending Gsus4: E replaces the root of Dm7, which gives Em7. Had
    // the typed name gone first, the suspended fourth would have stayed in the result.
    type("Gsus4");
    tap("rootNoteMenu");
    pickFromMenu({"E"});
    EXPECT_THAT(selectedChords(), ElementsAre("Em7"));
}

TEST_F(ChordPopoverJourney, AButtonLeavesDifferentChordsDifferent) {
    pickChord("Em");
    pickChord("Bb", Qt::ControlModifier);
    tap("extension/7");
    EXPECT_THAT(selectedChords(), ElementsAre("Em7", "Bb7"));
}

TEST_F(ChordPopoverJourney, WhatWasPressedForOneChordDoesNotReachTheNextThatTheHostSelects) {
    pickChord("Em");
    QWidget& seven = find(popover(), "extension/7");
    // The button is pressed on Em and let go on Bb. The copy of the song is taken after the
    // switch, so an effect of the release shows as a difference.
    Drag held(seven, {seven.width() - 12, seven.height() / 2});
    window().document().selectChord(idOf("Bb"));
    const example::Song before = song();
    held.release();
    wait();
    EXPECT_EQ(song(), before);
    EXPECT_THAT(selectedChords(), ElementsAre("Bb"));

    // A menu that was open across the change closes without a pick.
    pickChord("Em");
    click(find(popover(), "rootNoteMenu"));
    ASSERT_TRUE(QApplication::activePopupWidget());
    window().document().selectChord(idOf("G7"));
    wait();
    EXPECT_FALSE(QApplication::activePopupWidget());
    // Runs only if the check above has failed; the pick then shows, in the last check, whether the
    // open menu could still change G7.
    if (QApplication::activePopupWidget())
        pickFromMenu({"F"});
    EXPECT_THAT(selectedChords(), ElementsAre("G7"));
}

// Only the left button or Space that pressed a button can click it, and not once the host has selected another chord.
TEST_F(ChordPopoverJourney, AButtonHeldByTheKeyOrWithASecondButtonDoesNotReachTheNextChord) {
    // While the popover listens to MIDI input, its field does not take the focus when the chord changes, which would
    // make Space let go of the button by itself.
    tap("MIDI Input");
    const QUndoStack& steps = window().history()->stack();
    for (const HeldClick way : heldClicks) {
        for (const auto& run : {runSteps, inRunningEventLoop}) {
            SCOPED_TRACE(describe(way) + (run == inRunningEventLoop ? ", in the event loop" : ""));
            // First comes the same gesture undisturbed: it has to click exactly once, or the
            // second half would also pass for a button that never reacts. The undo gives Em back,
            // so that it can be picked by name again.
            pickChord("Em");
            const int before = steps.index();
            run(heldClick(find(popover(), "extension/7"), way, [] {}));
            wait();
            EXPECT_THAT(selectedChords(), ElementsAre("Em7"));
            EXPECT_EQ(steps.index(), before + 1) << "It did not click exactly once";
            window().history()->undo();

            pickChord("Em");
            example::Song changed;
            // The callback switches to Bb during the gesture and keeps a copy of the song as it is
            // right after the switch.
            run(heldClick(find(popover(), "extension/7"), way, [&] {
                window().document().selectChord(idOf("Bb"));
                changed = song();
            }));
            wait();
            EXPECT_EQ(song(), changed);
            EXPECT_THAT(selectedChords(), ElementsAre("Bb"));
            // An unwanted step is taken back, so that a failure in one run does not spoil the
            // next.
            if (steps.index() > before)
                window().history()->undo();
        }
    }
}

TEST_F(ChordPopoverJourney, MidiInputStopsWithThePopoverAndStartsWithTheNext) {
    tap("MIDI Input");
    EXPECT_FALSE(field().hasFocus());
    // The clicked keys A, C and E are read as Am, without the field having the focus.
    for (const char* key : {"Key A", "Key C", "Key E"})
        click(find(window(), key));
    wait();
    ASSERT_TRUE(isOpen()) << "The keys are part of the anchor";
    EXPECT_EQ(field().text(), "Am");
    EXPECT_NE(popover().focusWidget(), &field());

    click(pane());
    wait();
    EXPECT_FALSE(isOpen() || isListening());
    // Listening carries over from one popover to the next, which is why `FreshStart` resets that
    // state before each test.
    openOn("G7");
    EXPECT_TRUE(isListening());
    tap("MIDI Input");
    EXPECT_EQ(popover().focusWidget(), &field());
}

TEST_F(ChordPopoverJourney, TheArrowsLeadToTheButtons) {
    enter("C");
    press(Qt::Key_Down);
    // Down has moved the focus from the field to the buttons, where Tab goes from button to button
    // instead of from chord to chord.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_THAT(selectedChords(), ElementsAre("Cm"));
}

TEST_F(ChordPopoverJourney, UndoAndRedoReachTheSongWhileItIsOpen) {
    const Names before = selectedChords();
    enter("Dm7");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(selectedChords(), before);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_THAT(selectedChords(), ElementsAre("Dm7"));
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(field().text(), "Dm7");

    // What is being typed is taken back in the field, and the song keeps the chord.
    type("9");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field().text(), "Dm7");
    EXPECT_THAT(selectedChords(), ElementsAre("Dm7"));
}

TEST_F(ChordPopoverJourney, ItClosesWhenItsChordsAreGone) {
    window().document().deleteSelection();
    wait();
    EXPECT_FALSE(isOpen());
}

TEST_F(ChordPopoverJourney, SaysOnceThatItClosedByItselfAndNothingOnceTheHostDropsIt) {
    // It closes by itself on Escape outside the chord field, a click outside it and `hide()`, and then the example
    // host drops it. Escape in the chord field and the chords going away make the host drop it first.
    const std::pair<std::function<void()>, int> closings[] = {
        {[this] {
             find(popover(), "MIDI Input").setFocus();
             press(Qt::Key_Escape);
         },
         1},
        {[this] { click(pane()); }, 1},
        {[this] { popover().hide(); }, 1},
        {[] { press(Qt::Key_Escape); }, 0},
        {[this] { window().document().deleteSelection(); }, 0},
    };
    // Each entry holds a way to close and the number of reports expected from it. The deletion
    // comes last, since it takes away the chords that the popover opens on.
    for (int index = 0; const auto& [close, reports] : closings) {
        SCOPED_TRACE(index++);
        if (!isOpen()) {
            window().chordArea().editChords();
            wait();
        }
        int closes = 0;
        // Connected anew in each turn, because the popover may be a new object by then. The
        // subscription is declared after the counter, so it is destroyed before the variable that
        // its callback refers to.
        const Subscription counting =
            dynamic_cast<ChangeSizingPopover&>(popover()).didClose.connect([&closes] { ++closes; });
        close();
        wait();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(closes, reports);
    }
}

TEST_F(ChordJourney, TheChordLevelGoesWithItsChords) {
    pickChord("G9", Qt::ControlModifier);
    EXPECT_THAT(levels(), ElementsAre("Track", "Region", "Chord*"));
    EXPECT_EQ(bar().label(), "2 selected");

    window().document().deleteSelection();
    EXPECT_THAT(levels(), ElementsAre("Track", "Region*"));
    EXPECT_EQ(bar().label(), "Keys");
}

TEST_F(ChordJourney, AChordThatUndoBringsBackIsReadInItsPlace) {
    const Names before = spokenTiles("Chord Track");
    ASSERT_THAT(before, testing::Contains("G7"));
    pickChord("G7");
    press(Qt::Key_Delete);
    wait();
    ASSERT_THAT(spokenTiles("Chord Track"), testing::Not(testing::Contains("G7")));
    press(Qt::Key_Z, Qt::ControlModifier);
    wait();
    // Comparing the whole lists checks the place of the chord as well as its name.
    EXPECT_EQ(spokenTiles("Chord Track"), before);
}

TEST_F(ChordJourney, TwoGroupsMoveAndLoopTogether) {
    pickChord("Group 1");
    pickChord("Group 2", Qt::ControlModifier);
    const QRect clock = find<PropertyRow>(pane(), "position").controlRect();
    Drag(row("position"), {clock.center().x() - 55, clock.center().y()}).by(0, -4, 1000).by(0, -4, 1000);
    const auto moved = song().chordGroups[0].position;
    EXPECT_GT(moved, 0);
    // Group 2 begins five bars after Group 1 and must keep that distance. The single undo below
    // has to cover both groups and both moves of the drag.
    EXPECT_EQ(song().chordGroups[1].position, 5 * example::ticksPerBar + moved);
    window().history()->undo();
    EXPECT_EQ(song(), example::sampleSong());

    click(row("loop"), controlOf("loop"));
    EXPECT_TRUE(song().chordGroups[0].loops && song().chordGroups[1].loops);

    pickChord("Group 3");
    EXPECT_EQ(window().inspectors().container()->currentInspector().tag(), InspectorTag::chordGroupSingleChord);
}

} // namespace
} // namespace zq::test
