/*
 * Checks how the rows of the cell inspector map to the properties of a cell in the song. A store
 * wired to the interactor sets, steps or picks a value, the interactor writes it through the
 * selection's resources, and the test reads the cell back from the document. The large table runs
 * one edit per row and also checks which rows become mixed once a second cell is selected. The
 * other tests cover lower bounds and positions before the first bar.
 */
#include "Edits.h"
#include "ExampleHost/Adapters/Regions/CellResources.h"
#include "ExampleHost/Adapters/Regions/PlaybackMenus.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorInteractor.h"

namespace zq::test {
namespace {

using namespace example;
using enum CellParameterID;

// The order of the members matters: makeInteractor runs in the initializer of store and uses
// document and resources, which have to exist by then.
struct CellMapping : testing::Test {
    std::shared_ptr<SongDocument> document = std::make_shared<SongDocument>(std::make_shared<UndoHistory>());
    MultiClipManagerResources resources = cellResources(document, CellScope::selection);
    WiredStore<CellParameterID> store{makeInteractor()};

    std::shared_ptr<CellInspectorInteractor> makeInteractor() {
        installClipTexts();
        // The resources work on the selection, so a cell is selected before the interactor is
        // built. Tests that select nothing themselves rely on this cell.
        document->selectCell(document->song().idOf("Arp"));
        const auto sets = std::make_shared<RegularCellParameterVisibilityCalculationStrategy>([] { return true; });
        return std::make_shared<CellInspectorInteractor>(
            resources.clipProperties, resources.clipRelativeProperties, resources.converter,
            std::make_shared<RegularCellInspectorInteractorStrategy>(resources.clipProperties),
            CellParameterVisibility(sets), cellMenuEnumerators());
    }

    // Needs a selection, as at(0) throws on an empty one. The reference points into the song's
    // cells, so copy the cell to keep its values across an edit.
    const Cell& selected() const { return *findByID(document->song().cells, document->selection().cells.at(0)); }
};

TEST_F(CellMapping, EachRowWritesItsOwnPropertyAndIsMixedByIt) {
    using E = Edit<CellParameterID, Cell>;
    // Expected values are in the units of the cell, not those of the row: a gain of 6.0 is stored
    // as 0.2, 30 to the whole, and a tempo of 98.5 as 985000, 10000 to the beat per minute.
    const std::vector<E> edits{
        E::set(name, std::string("Lead"), &Cell::name, "Lead"),
        E::set(color, Number(4), &Cell::color, 4),
        E::set(mute, true, &Cell::muted, true),
        E::set(loop, false, &Cell::looped, false),
        E::set(gain, Number(6.0), &Cell::volumeOffset, 0.2f),
        E::number(transpose, &Cell::transpose, ParameterUnit::semitones().labels.label),
        E::number(fineTune, &Cell::fineTune, ParameterUnit::cent().labels.label),
        E::pick(dynamics, "50%", &Cell::dynamics, 3),
        E::pick(gateTime, "Legato", &Cell::gateLength, 6),
        E::set(reverse, true, &Cell::reversed, true),
        E::pick(speed, "Half", &Cell::speed, 0.5f),
        E::pick(ondraAndFollowTempo, "Bars", &Cell::followsTempo, 2),
        E::set(followTempo, true, &Cell::followsTempo, 1),
        E::set(originalTempo, Number(98.5), &Cell::originalTempo, 985000),
        E::pick(playMode, "Restart", &Cell::playMode, 2),
        E::pick(qStart, "1 Bar", &Cell::startQuantization, 4),
        E::pick(qLoopStart, "On", &Cell::loopStartQuantization, 1),
        E::pick(playFrom, "Song Position", &Cell::playFrom, 3),
        E::clock(start, &Cell::start, 10 * ticksPerBeat),
        E::clock(loopStart, &Cell::loopStart, 10 * ticksPerBeat),
        E::clock(loopLength, &Cell::loopLength, 15 * ticksPerBeat),
        E::clock(cellLength, &Cell::length, 15 * ticksPerBeat),
        E::pick(recording, "Add Notes", &Cell::recordingMode, 1),
        E::pick(recordingLength, "Whole Beats", &Cell::recordingLength, 2),
        E::pick(atRecordingEnd, "Keep Recording", &Cell::atRecordingEnd, 1),
        E::pick(qAlgorithm, "Sorvad", &Cell::usesSorvad, true),
        E::pick(quantize, "1/4 Note", &Cell::groove, 3),
        E::number(qStrength, &Cell::qStrength, "%"),
        E::number(qSwing, &Cell::qSwing, "%"),
        E::number(qVelocity, &Cell::qVelocity, "%"),
        E::number(qLength, &Cell::qLength, "%"),
        E::number(qFlam, &Cell::qFlam),
        E::number(qRange, &Cell::qRange),
    };
    // Exceptions to the rule that an edit makes just its own row mixed. Differing names are not
    // reported as mixed, gain and velocity move together, and the two tempo rows share
    // followsTempo.
    const std::map<CellParameterID, std::set<CellParameterID>> otherMixes{
        {name, {}},
        {gain, {gain, velocity}},
        {ondraAndFollowTempo, {ondraAndFollowTempo, followTempo}},
        {followTempo, {ondraAndFollowTempo, followTempo}},
    };

    const Cell original = selected();
    Cell twin = original;
    // The twin needs an id of its own, because selection and lookup go by id.
    twin.id = 1000;
    for (const E& edit : edits) {
        SCOPED_TRACE(rawValue(edit.id));
        // Both cells are put back for each row, so that the edit under test is the one difference
        // between them.
        document->edit("", [&](Song& song) { song.cells = {original, twin}; });
        document->selectCell(original.id);
        store.refresh();
        Cell expected = original;
        edit.expected(expected);
        edit.perform(store);
        // Compares the whole cell, so a row that also writes some other property fails here.
        EXPECT_TRUE(selected() == expected);

        // Adds the unedited twin to the selection; what differs between the two is what the edit
        // changed.
        document->selectCell(twin.id, SelectionMode::toggle);
        store.refresh();
        EXPECT_EQ(store.mixed(), otherMixes.contains(edit.id) ? otherMixes.at(edit.id) : std::set{edit.id});
    }
}

TEST_F(CellMapping, OnlyAStepCarriesTheLowerBound) {
    const SegmentedValue oneBeat(0, 1, 0, 0, 0);
    for (const auto& [id, member] : {std::pair(loopLength, &Cell::loopLength), {cellLength, &Cell::length}}) {
        // Fifty bars down would go far below zero, and the bound carried by the step holds the
        // length at one beat.
        store.step(id, ClockParameterChangeValue{0, -50, oneBeat});
        EXPECT_EQ(selected().*member, ticksPerBeat);
        // Without a bound the step goes below a beat: 960 - 240 is 720 ticks, three quarters of
        // one.
        store.step(id, ClockParameterChangeValue{2, -1});
        EXPECT_EQ(selected().*member, ticksPerBeat * 3 / 4);
        // A typed value has no bound either, and 5 ticks are stored as they are.
        store.set(id, SegmentedValue(0, 0, 0, 5, 0));
        EXPECT_EQ(selected().*member, 5);
    }
}

TEST_F(CellMapping, AStartBeforeBarOneIsNoOffset) {
    store.set(start, SegmentedValue(2, 1, 1, 1, 1));
    EXPECT_EQ(selected().start, ticksPerBar);
    // Bar -3 lies before the origin, so 0 is stored and the row reads back as 1 1 1 1 1, not as
    // typed.
    store.set(start, SegmentedValue(-3, 1, 1, 1, 1));
    EXPECT_EQ(selected().start, 0);
    EXPECT_EQ(store[start].clockValue(), SegmentedValue(1, 1, 1, 1, 1));
}

} // namespace
} // namespace zq::test
