/*
 * Runs the track inspector's interactor against the example song, with no views. A test selects
 * tracks or sends change requests to the controller, the interactor writes to the song, and the
 * song's update signal makes the controller update, so the view model can be checked right away.
 * That round trip needs the interactor to be registered as the message collector's delegate, since
 * it reads the host only after it has been told of a change.
 */
#include "ExampleHost/Adapters/Track/SongTracks.h"
#include "ExampleHost/Adapters/Track/TrackMenus.h"
#include "Support/ParameterStack.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorInteractor.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Track/TrackMenus.h"

#include <QLocale>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum TrackParameterID;
using example::Track;
using IDs = std::set<TrackParameterID>;

struct CountingCommand final : Command {
    void execute() override { ++count; }
    int count = 0;
};

/// The interactor over the example song, without views.
struct TrackInteractorTest : testing::Test {
    TrackInteractorTest() {
        resources.setTrackMessageCollectorDelegate(interactor);
        components.build<TrackParameterID>(interactor, {.messageCollector = resources.messageCollector});
        // Every update of the song refreshes the view model here, which is why the tests call
        // `update` themselves only where they hold the messages back.
        observer = song.didUpdate.connect([this](auto) { controller().update(); });
    }

    ParameterUpdateController& controller() { return *components.controller(); }
    const ParameterViewModel& shown(TrackParameterID id) { return *components.viewModel()->parameter(id); }
    Texts menu(TrackParameterID id) { return menuLabels(*shown(id).menuItems()); }
    std::string selectedLabel(TrackParameterID id) { return shown(id).labelsOfSelectedMenuItem().labelWhenSelected; }
    const Track& track() { return *example::findByID(song.song().tracks, song.selection().tracks.front()); }

    void select(const char* name, example::SelectionMode mode = example::SelectionMode::replace) {
        song.selectTrack(song.song().idOf(name), mode);
    }

    // Refreshes the menu first, as its entries can change with the state of the song, and sends
    // the position of the label in the list as the number. A label that is not found gives the
    // length of the list, one past the last entry.
    void pick(TrackParameterID id, const std::string& label) {
        controller().updateMenu(rawValue(id));
        const Texts labels = menu(id);
        const Int number = std::find(labels.begin(), labels.end(), label) - labels.begin();
        controller().setParameter(SelectableParameterChangeRequest{id, number});
    }

    IDs parametersWhere(Published<bool> ParameterViewModel::*flag) {
        IDs ids;
        for (const auto id : allCases<TrackParameterID>()) {
            if ((shown(id).*flag)())
                ids.insert(id);
        }
        return ids;
    }

    /// Without those that are always visible.
    IDs visible() {
        IDs ids = parametersWhere(&ParameterViewModel::isVisible);
        // Erasing doubles as a check: each of the five must have been in the set, so a row that
        // disappears fails here and not in the caller's comparison.
        for (const auto id : {name, color, icon, openBluetoothMIDIDeviceSettings, trackType})
            EXPECT_EQ(ids.erase(id), 1);
        return ids;
    }

    // The order of these members matters: the song, the resources and the interactor are built
    // from members above them, and the subscription, being last, is destroyed before the
    // components that its callback uses.
    example::SongTracks tracks{std::make_shared<example::SongDocument>(std::make_shared<example::UndoHistory>())};
    example::SongDocument& song = *tracks.document;
    ZQMultiTrackManagerResources resources = tracks.resources();
    std::shared_ptr<TrackInspectorInteractor> interactor = std::make_shared<TrackInspectorInteractor>(
        resources.manager, resources.midiToHostMenuController, resources.midiToHostRecordingModeMenuController,
        example::trackMenuEnumerators());
    ParameterComponentsBuilder components;
    Subscription observer;
};

IDs operator+(IDs first, const IDs& second) {
    first.insert(second.begin(), second.end());
    return first;
}

TEST_F(TrackInteractorTest, TheTypeDecidesRowsAndSections) {
    const IDs midi = {defaultRegionType, freezeMode,  midiInPort,   midiInChannel, delayMode,    delay,       transpose,
                      velocity,          keyLimitLow, keyLimitHigh, velLimitLow,   velLimitHigh, noTranspose, noReset};
    const std::tuple<const char*, IDs, std::size_t> cases[] = {
        {"Guitar", {freezeMode, qReference, ondraOnOff}, 1},
        {"Vocals",
         {freezeMode, qReference, ondraOnOff, ondraPitch, ondraPitchFormantTrack, ondraPitchFormantShift,
          ondraPitchFormantProcessing},
         1},
        {"Piano", midi + IDs{internalMidiIn, midiOutChannel}, 2},
        {"Synth", midi + IDs{externalMidiOutPort, externalMidiOutChannel}, 2},
        {"Drums", midi + IDs{midiOutChannel}, 2},
        {"Reverb", {}, 1},
    };
    for (const auto& [trackName, parameters, sections] : cases) {
        select(trackName);
        EXPECT_EQ(visible(), parameters) << trackName;
        EXPECT_EQ(TrackInspectorSectionVisibilityStrategy().visibleSections(*components.viewModel()).size(), sections);
    }
    // The loop ends on Reverb, where this row is hidden; it must be disabled as well.
    EXPECT_FALSE(shown(ondraPitch).isEnabled());
}

TEST_F(TrackInteractorTest, EachStretchModeHasItsOwnRows) {
    select("Guitar");
    controller().setParameter(BoolParameterChangeRequest{ondraOnOff, true});
    EXPECT_EQ(menu(ondraTimeMode),
              (Texts{"[Auto - Slicing]", "Slicing", "Rhythmic", "Monophonic", "Polyphonic", "Harlune"}));
    EXPECT_EQ(selectedLabel(ondraTimeMode), "Auto - Slicing");

    const std::pair<const char*, IDs> cases[] = {
        {"Slicing", {ondraSlicingFillGaps, ondraSlicingDecay, ondraSlicingLength}},
        {"Rhythmic", {ondraRhytmicLoopLength, ondraRhytmicDecay, ondraRhytmicLoopOffset}},
        {"Monophonic", {percussive}},
        {"Polyphonic", {ondraPolyphonicComplex}},
        {"Harlune", {ondraHarluneGrainSize, ondraHarluneCrossfade}},
    };
    for (const auto& [mode, parameters] : cases) {
        pick(ondraTimeMode, mode);
        EXPECT_EQ(selectedLabel(ondraTimeMode), mode);
        EXPECT_EQ(visible(), (parameters + IDs{freezeMode, qReference, ondraOnOff, ondraTimeMode})) << mode;
    }
}

// A mapping that is wired to the wrong property or state shows here as a value that stays, or as a second mixed row.
TEST_F(TrackInteractorTest, EveryRowWritesItsOwnPropertyOfTheSong) {
    select("Piano");
    // The twin has the same properties as Piano, so a row becomes mixed only when a test step
    // changes it. Its own id keeps lookups apart. The names differ, yet the name row must not
    // count as mixed, or the comparison below would find two rows.
    song.edit("Twin", [](example::Song& edited) {
        Track twin = *example::findByID(edited.tracks, edited.idOf("Piano"));
        twin.id = 1000;
        twin.name = "Twin";
        edited.tracks.push_back(twin);
    });

    for (const auto id : allCases<TrackParameterID>()) {
        if (IDs{name, ondraPitch, openBluetoothMIDIDeviceSettings, trackType}.contains(id))
            continue;
        SCOPED_TRACE(rawValue(id));
        select("Piano");
        const ParameterValueType before = shown(id).value();
        const std::string labelBefore = selectedLabel(id);
        if (const auto* number = shown(id).parameterData.as<NumericParameterData>()) {
            const Int value = number->value.intValue();
            if (id == color || id == icon)
                controller().setParameter(NumericParameterChangeRequest{id, value + 1});
            else
                controller().changeParameter(NumericParameterChangeRequest{id, value == 127 ? -1 : 1});
            controller().endUpdate(rawValue(id));
        } else if (shown(id).menuItems()) {
            controller().updateMenu(rawValue(id));
            // Port menus close with two entries that are not ports, so six entries give 6 - 3 = 3,
            // the last port; other menus use their last entry. If that one is already selected,
            // the first is taken instead, so that something changes.
            const Int last = std::ssize(menu(id)) - (id == midiInPort || id == externalMidiOutPort ? 3 : 1);
            controller().setParameter(
                SelectableParameterChangeRequest{id, shown(id).selectedValue() == last ? 0 : last});
        } else {
            controller().setParameter(BoolParameterChangeRequest{id, !shown(id).boolValue()});
        }
        EXPECT_TRUE(shown(id).value() != before || selectedLabel(id) != labelBefore);

        select("Twin", example::SelectionMode::toggle);
        EXPECT_EQ(parametersWhere(&ParameterViewModel::hasMixedValue), IDs{id});
        // A single undo has to make both tracks equal again; anything left behind would appear as
        // a second mixed row in the next turn.
        song.history()->undo();
    }
}

TEST_F(TrackInteractorTest, StepsAreSpokenWithTheirUnit) {
    select("Guitar");
    const auto spoken = [&](TrackParameterID id, Int number) {
        return shown(id).labelsOfSelectedMenuItem(number).accessibilityValue;
    };
    EXPECT_EQ(spoken(ondraRhytmicLoopOffset, 2), "12milliseconds");
    EXPECT_EQ(spoken(ondraSlicingDecay, 2), "0.25seconds");
    EXPECT_EQ(spoken(ondraSlicingDecay, 6), "infinity");
    EXPECT_EQ(spoken(ondraPitchFormantTrack, 1), "25");
}

TEST(TrackMenus, OnlyAPlainWholeOrDecimalNumberIsSpokenWithAUnit) {
    // The rule is an optional sign, then digits with at most one decimal sign, and at least one
    // digit: `-.5` passes, `.` and `-` do not. Spaces, exponents and grouping are refused.
    for (const char* number : {"4", "-12", "+3", "0.25", "-.5", "007"})
        EXPECT_TRUE(readsAsPlainNumber(number)) << number;
    for (const char* other : {"1e3", " 4 ", "4 ", "", "-", ".", "1.2.3", "0x10", "inf", "12ms", "1,000.5"})
        EXPECT_FALSE(readsAsPlainNumber(other)) << other;
    // The comma is the decimal sign in a German locale, so the default changes only after the
    // lists above are done.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_TRUE(readsAsPlainNumber("0,25"));
}

TEST_F(TrackInteractorTest, TheDelayFollowsItsUnitThroughSelectionAndUndo) {
    const auto shownDelay = [&] { return shown(delay).stringValue() + " " + shown(delay).unit.label; };
    select("Piano");
    pick(delayMode, "Delay in Milliseconds");
    EXPECT_EQ(shownDelay(), "12.5 ms");
    select("Drums");
    EXPECT_EQ(shownDelay(), "0 tk");
    select("Piano");
    EXPECT_EQ(shownDelay(), "12.5 ms");
    // This takes back the unit and with it the number, from 12.5 ms to 24 tk. The redo below is
    // needed because the typed numbers are meant as milliseconds.
    song.history()->undo();
    EXPECT_EQ(shownDelay(), "24 tk");
    song.history()->redo();

    // Milliseconds are stored as whole tenths: 0.7 becomes 7, and 1.29 becomes 12, since the rest
    // is cut off and not rounded. A huge number stops at 5000, which is 500 ms.
    for (const auto& [typed, stored] : {std::pair(0.7, 7), {-2.3, -23}, {1.29, 12}, {1e30, 5000}}) {
        controller().setParameter(NumericParameterChangeRequest{delay, typed});
        EXPECT_EQ(track().delay, stored);
    }
}

TEST_F(TrackInteractorTest, AnUndecidedRegionTypeReadsSelect) {
    select("Piano");
    select("Synth");
    EXPECT_EQ(selectedLabel(defaultRegionType), "Select");
    // Choosing the placeholder again is no edit, and the count of 0 shows that selecting tracks is
    // none either. After a real choice the placeholder is gone from the menu.
    pick(defaultRegionType, "[Select]");
    EXPECT_EQ(song.history()->stack().count(), 0);
    pick(defaultRegionType, "Pattern");
    EXPECT_EQ(menu(defaultRegionType), (Texts{"MIDI", "Pattern", "Corvel"}));
    EXPECT_EQ(selectedLabel(defaultRegionType), "Pattern");
}

TEST_F(TrackInteractorTest, LimitsTakeTypedNumbersAndKeysAlsoNames) {
    select("Piano");
    // The order matters: text that cannot be read leaves the earlier value, as `high` leaves F♯5,
    // and the last number is held at 100 because the upper velocity limit was set to 100 two cases
    // before.
    const std::tuple<TrackParameterID, const char*, const char*> cases[] = {
        {keyLimitLow, " 36 ", "C1"},         {keyLimitHigh, "f#5", "F♯5"}, {keyLimitHigh, "high", "F♯5"},
        {keyLimitHigh, "", "F♯5"},           {velLimitHigh, "100", "100"}, {velLimitLow, "C3", "1"},
        {velLimitLow, "99999999999", "100"},
    };
    for (const auto& [id, typed, result] : cases) {
        controller().setParameter(StringParameterChangeRequest{id, typed});
        EXPECT_EQ(shown(id).stringValue(), result) << typed;
    }
}

TEST_F(TrackInteractorTest, PortMenusEndWithBluetoothAndShowANewDeviceAtOnce) {
    select("Synth");
    // No command is set yet, so this must pass without effect; only the second trigger reaches the
    // counter.
    controller().triggerAction({openBluetoothMIDIDeviceSettings});
    const auto command = std::make_shared<CountingCommand>();
    interactor->openBluetoothMIDIDeviceSettingsCommand = command;
    const auto& action =
        std::get<ParameterMenuItem::Action>(shown(externalMidiOutPort).menuItems()->back().children()->front());
    controller().triggerAction({action.actionID});
    EXPECT_EQ(command->count, 1);

    tracks.devices->setWirelessKeyboardConnected(true);
    EXPECT_EQ(menu(midiInPort),
              (Texts{"All", "Stage Keyboard", "Drum Pads", "Pocket Keys", ">", "Bluetooth MIDI Devices…"}));
}

TEST_F(TrackInteractorTest, ReadsTheHostOnlyOnceItIsMarked) {
    select("Piano");
    // Without the delegate the song still triggers `update`, but nothing tells the interactor that
    // the tracks changed, so it keeps Piano until `tracksDidChange` is called by hand.
    resources.setTrackMessageCollectorDelegate({});
    select("Guitar");
    EXPECT_EQ(shown(name).stringValue(), "Piano");
    interactor->tracksDidChange();
    controller().update();
    EXPECT_EQ(shown(name).stringValue(), "Guitar");
}

} // namespace
} // namespace zq::test
