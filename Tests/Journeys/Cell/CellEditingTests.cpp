/*
 * Plays through edits of cells in the example window, from selecting and dragging to undo, and
 * checks the rows, sections and levels of the inspector against the song behind them. Clicks and
 * drags go to the rows by their identifiers, and cells are selected by name. The selection decides
 * which levels are on offer; with no cell selected, the cell defaults are inspected instead.
 */
#include "Journeys/SongJourney.h"

namespace zq::test {
namespace {

using namespace example;

struct CellEditing : SongJourney {
    CellEditing() : SongJourney("cell") {}

    const Cell& cell(const char* name) const { return *findByID(song().cells, song().idOf(name)); }
};

TEST_F(CellEditing, AnAudioCellHasFourSections) {
    EXPECT_EQ(sections(), (Names{"General", "Quantize", "Play", "Record"}));
    for (const char* title : {"General", "Quantize", "Record"})
        toggle(title);
    EXPECT_EQ(valueOf("gain"), "15.0 dB");
    EXPECT_EQ(rowsOf("Quantize"), (Names{"Quantize", "Q-Swing"}));
    EXPECT_EQ(rowsOf("Record"), (Names{"Recording", "Rec-Length", "At Rec-End"}));

    // The swing row stays disabled until a quantize value is picked.
    EXPECT_FALSE(row("qSwing").isEnabled());
    click(row("quantizeValue"));
    pickFromMenu({"1/8 Note"});
    EXPECT_TRUE(row("qSwing").isEnabled());
}

TEST_F(CellEditing, LoopLengthStopsAtOneBeatInOneUndoStep) {
    toggle("Play");
    // All three moves belong to one drag, so a single undo brings back the 2 bars and leaves
    // nothing more to undo. However far the drag goes, the length stops at 0 bars and 1 beat.
    Drag(find(row("loopLength"), "Bars")).by(0, 20).by(0, 40).by(0, 40);
    EXPECT_EQ(accessibleValue(find(row("loopLength"), "Bars")), "0");
    EXPECT_EQ(accessibleValue(find(row("loopLength"), "Beats")), "1");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(accessibleValue(find(row("loopLength"), "Bars")), "2");
    EXPECT_FALSE(window().history()->stack().canUndo());
}

TEST_F(CellEditing, APatternCellLeavesOnlyGeneralAndPlay) {
    toggle("General");
    addToSelection("Pulse");
    EXPECT_EQ(sections(), (Names{"General:", "Play"}));
    EXPECT_EQ(rowsOf("General"), (Names{"Name", "Cell Color", "Mute", "Loop", "Transpose", "Reverse", "Speed"}));
}

TEST_F(CellEditing, TheDefaultsTakeThePlaceOfNoCell) {
    select("Arp");
    press(Qt::Key_Escape);
    EXPECT_EQ(levels(), (Names{"Track", "Cell Defaults*"}));
    // After Arp the defaults are those for MIDI; selecting Empty below switches them to audio.
    EXPECT_EQ(bar().label(), "MIDI");
    toggle("General");
    toggle("Play");
    EXPECT_EQ(rowsOf("General"), (Names{"Loop", "Velocity Offset", "Transpose", "Dynamics"}));
    EXPECT_EQ(rowsOf("Play"), (Names{"Trigger Mode", "Q Start", "Q Loop Start", "Play From", "Cell Length"}));
    drag("velocityOffset", 7);
    EXPECT_EQ(valueOf("velocityOffset"), "7 ");
    EXPECT_GT(song().midiCellDefaults.volumeOffset, 0);

    select("Empty");
    EXPECT_EQ(bar().label(), "Audio");
    select("Arp");
    EXPECT_EQ(levels(), (Names{"Track", "Cell*", "Cell Defaults"}));
}

TEST_F(CellEditing, APinnedRegionLevelCarriesOverToCells) {
    select("Gtr");
    click(find(window(), "hierarchyPin"));
    select("Arp");
    EXPECT_EQ(levels(), (Names{"Track", "Cell*", "Cell Defaults"}));
    EXPECT_TRUE(bar().isHierarchyLocked());
}

TEST_F(CellEditing, TheRegionInsideACellCanBeEditedUntilTheCellIsDeleted) {
    select("Pulse Region");
    EXPECT_EQ(bar().label(), "Pulse Region");
    toggle("General");
    EXPECT_THAT(rowsOf("General"), testing::Not(testing::Contains("Pitch Source")));
    drag("transpose", 5);
    // The region and its cell each have a transpose of their own, and only the region's may move.
    EXPECT_EQ(cell("Pulse").region.transpose, 5);
    EXPECT_EQ(cell("Pulse").transpose, 0);

    Drag inProgress(row("transpose"), controlOf("transpose"));
    inProgress.by(0, -20);
    // The selection goes away in the middle of a drag, and the cell defaults take its place. The
    // rest of the drag must not land in them, and no undo group may stay open after the release.
    window().document().deleteSelection();
    inProgress.by(0, -20).release();
    EXPECT_EQ(levels(), (Names{"Track", "Cell Defaults*"}));
    EXPECT_EQ(window().history()->openGroupCount(), 0);
    EXPECT_EQ(song().midiCellDefaults, sampleSong().midiCellDefaults);
}

} // namespace
} // namespace zq::test
