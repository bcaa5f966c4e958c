/*
 * Edits tracks through the inspector of a song window and checks both what the rows then show and
 * what the song stores. The scene starts with the Guitar track selected, and tests for other
 * tracks select them first, since the inspector shows the rows of the selection. Menu rows go
 * through pick() and text fields through enter().
 */
#include "Journeys/SongJourney.h"

#include <QMenu>
#include <QMessageBox>

namespace zq::test {
namespace {

using namespace example;

struct TrackEditing : SongJourney {
    TrackEditing() : SongJourney("track") {}

    // Finds the track in the current song on each call, so call it again after an edit instead of
    // keeping the reference. The name must exist.
    const Track& track(const char* name) const { return *findByID(song().tracks, song().idOf(name)); }

    // The path leads from the outermost submenu to the entry itself.
    void pick(const std::string& menu, const Names& path) const {
        click(row(menu));
        pickFromMenu(path);
    }

    void enter(const std::string& field, const std::string& text) const {
        click(row(field));
        // Selects the old text, so that typing replaces it instead of adding to it.
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
        press(Qt::Key_Return);
    }
};

TEST_F(TrackEditing, AutomaticStretchingNamesItsModeAndShowsItsSettings) {
    EXPECT_EQ(sections(), Names{"General:"});
    click(row("ondraOnOff"), controlOf("ondraOnOff"));
    EXPECT_EQ(valueOf("ondraMode"), "Auto - Slicing");
    EXPECT_EQ(rowsOf("General"), (Names{"Name", "Color", "Icon", "Freeze Mode", "Q-Reference", "Ondra", "Ondra Mode",
                                        "Fill Gaps", "Decay", "Slice Length"}));

    // Ten steps are 40 pixels upwards, which raises the value.
    drag("ondraSlicingDecay", 10);
    EXPECT_GT(track("Guitar").slicingDecay, 0);
    pick("ondraMode", {"Monophonic"});
    EXPECT_EQ(rowsOf("General").back(), "Percussive");
}

TEST_F(TrackEditing, InternalMidiInListsEveryConnection) {
    select("Piano");
    click(row("internalMidiIn"));
    EXPECT_EQ(menuTitles(static_cast<QMenu&>(openPopup())), (Names{"Off", "Instrument Input", "Instrument Output"}));
    pickFromMenu({"Instrument Output", "Drums (Out)"});
    EXPECT_EQ(valueOf("internalMidiIn"), "Drums (Out)");

    pick("midiToHostRecordingMode", {"Both Sources"});
    EXPECT_EQ(rawValue(track("Piano").recordingMode), 2);
}

TEST_F(TrackEditing, AnOpenMenuKeepsUndoAndRedoToItself) {
    select("Piano");
    pick("internalMidiIn", {"Instrument Output", "Drums (Out)"});
    click(row("internalMidiIn"));
    QWidget& menu = openPopup();
    // If the shortcut got past the menu, it would undo the pick above and the row would show
    // another connection.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("internalMidiIn"), "Drums (Out)");
    EXPECT_EQ(&openPopup(), &menu);
}

TEST_F(TrackEditing, EachTrackShowsItsDelayInItsOwnUnit) {
    select("Piano");
    pick("Delay Unit", {"Delay in Milliseconds"});
    EXPECT_EQ(valueOf("delay"), "12.5 milliseconds");
    select("Drums");
    EXPECT_EQ(valueOf("delay"), "0 ticks");
}

TEST_F(TrackEditing, TypedLimitsArrive) {
    select("Piano");
    toggle("More");
    EXPECT_EQ(rowsOf("More"), (Names{"Transpose", "Velocity Offset", "Key Limit", "Velocity Limit", "Freeze Mode",
                                     "No Transpose", "No Reset"}));
    enter("velLimitHigh", "100");
    enter("keyLimitLow", "C1");
    EXPECT_EQ(track("Piano").highestVelocity, 100);
    // Note names put C1 at 36, so each octave adds 12 from C-2 at 0.
    EXPECT_EQ(track("Piano").lowestKey, 36);
}

TEST_F(TrackEditing, ABluetoothKeyboardBecomesAnInput) {
    select("Synth");
    pick("midiInPort", {"Bluetooth MIDI Devices…"});
    click(find(*window().findChild<QMessageBox*>(), "Connect"));
    pick("midiInPort", {"Pocket Keys"});
    EXPECT_EQ(valueOf("midiInPort"), "Pocket Keys");
}

TEST_F(TrackEditing, SelectingAnAudioTrackInMidDragEndsTheEdit) {
    select("Piano");
    Drag delay(row("delay"));
    delay.by(0, -20, 500);
    // Proves that the drag has an edit open; otherwise the count of 0 below would mean nothing.
    ASSERT_EQ(window().history()->openGroupCount(), 1);
    // Selects through the window because the mouse is still held. The rest of the drag must not
    // reach Guitar's delay.
    window().select("Guitar");
    delay.by(0, -20, 500);
    EXPECT_EQ(window().history()->openGroupCount(), 0);
    EXPECT_EQ(track("Guitar").delay, 0);
}

} // namespace
} // namespace zq::test
