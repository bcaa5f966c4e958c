/*
 * Runs the chord interactors against the example host's document and managers, so that a write can
 * be followed from the store through the interactor into the song and back. The first tests write
 * names or press buttons and read the store. The later ones are about lifetime: who is the
 * manager's delegate, when MIDI input ends, and what becomes of a popover whose anchor goes away.
 */
#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "ExampleHost/Adapters/FourFourConverter.h"
#include "Support/AssertionRecorder.h"
#include "Support/Widgets.h"
#include "Support/WiredStore.h"
#include "ZQApplication/Inspectors/Chord/ChordGroupInspectorInteractor.h"
#include "ZQApplication/Inspectors/Chord/ChordInspectorInteractor.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum ChordParameterID;
using example::Harmony;
using testing::Contains;
using testing::ElementsAre;

struct Chords : testing::Test {
    // The popover's session state outlives a single test and one test changes it, so it is reset
    // first. The body may use document because members are initialized before it runs.
    Chords() {
        *ChordPopoverSessionStateKey::defaultValue() = {};
        document->selectChord(document->song().chords[0].id);
    }

    // Each call makes a new interactor on the same manager, which lets a test have two at once.
    auto interactor(std::shared_ptr<ZQMultiChordGroupManagerProtocol> groups = nullptr) {
        return std::make_shared<ChordInspectorInteractor>(manager, std::move(groups), converter, center);
    }

    std::shared_ptr<example::SongDocument> document =
        std::make_shared<example::SongDocument>(std::make_shared<example::UndoHistory>());
    // Built from document, so it has to stay declared after it.
    std::shared_ptr<ZQMultiHarmonyManager> manager = example::harmonyManager(document);
    std::shared_ptr<ClockAndLengthConverter> converter = std::make_shared<example::FourFourConverter>();
    NotificationCenter center;
};

TEST_F(Chords, EachButtonReachesItsOwnTypeOrOption) {
    const WiredStore<ChordParameterID> store(interactor());
    const std::pair<ChordParameterID, const char*> buttons[] = {
        {chordTypeMaj, "C"},
        {chordTypeMin, "Cm"},
        {chordTypeSus2, "Csus2"},
        {chordTypeSus4, "Csus4"},
        {chordTypeDrone5, "C5"},
        {chordTypeAug, "Caug"},
        {chordTypeDim, "Cdim"},
        {extensionFlat5, "C(b5)"},
        {extensionSharp5, "C(#5)"},
        {extension6, "C6"},
        {extension7, "C7"},
        {extensionMaj7, "Cmaj7"},
        {extensionFlat9, "Caddb9"},
        {extension9, "Cadd9"},
        {extensionSharp9, "Cadd#9"},
        {extension11, "Cadd11"},
        {extensionSharp11, "Cadd#11"},
        {extensionFlat13, "Caddb13"},
        {extension13, "Cadd13"},
    };
    // Types sort up to chordTypeDim and extensions after it, so the comparison below writes false
    // to a type and true to an extension. chordTypeMin gets false and gives Cm; extension7 gets
    // true and gives C7.
    for (const auto& [button, expected] : buttons) {
        // Starting again from C keeps the buttons from adding up.
        store.set(name, std::string("C"));
        // Switching a type off chooses it too.
        store.set(button, button > chordTypeDim);
        EXPECT_EQ(store[name].stringValue(), expected);
        EXPECT_TRUE(store[button].boolValue()) << expected;
        // Checks the song as well, since the store could show the right name without the harmony
        // having arrived there.
        EXPECT_EQ(Harmony::parse(expected), document->song().chords[0].harmony);
    }
}

TEST_F(Chords, TheHostsStatusesHideDisableAndRenameButtons) {
    const WiredStore<ChordParameterID> store(interactor());
    // One name brings out three answers: a hidden button, which is not counted as disabled, two
    // disabled ones, and the alternative flag of extension6.
    store.set(name, std::string("Cdim7"));
    EXPECT_FALSE(store[extensionFlat5].isVisible());
    EXPECT_THAT(store.disabled(), ElementsAre(extensionSharp9, extensionSharp11));
    EXPECT_TRUE(store[extension6UseAlternative].boolValue());
    store.set(name, std::string("Cno3 7"));
    EXPECT_TRUE(store[chordTypeDrone5UseAlternative].boolValue());
}

TEST_F(Chords, AnEmptyNameRemovesTheChordAndWhatDependsOnIt) {
    const WiredStore<ChordParameterID> store(interactor());
    store.set(name, std::string());
    EXPECT_EQ(manager->rootNote(), KeyEnhValue::noChordForce);
    // The exact list shows that no type or extension button stays behind.
    EXPECT_THAT(store.visible(), ElementsAre(name, rootNote, useMidiInput, useMidiInputAction, stopMidiInputAction,
                                             chordTypeDrone5UseAlternative, extension6UseAlternative, count));
}

TEST_F(Chords, OnlyTheChordInspectorShowsColourAsMixed) {
    document->selectChordGroup(document->song().chordGroups[0].id);
    // Toggling adds the second group to the first, so that there are two whose values can differ.
    document->selectChordGroup(document->song().chordGroups[1].id, example::SelectionMode::toggle);
    const auto groups = example::chordGroupManager(document);
    const auto chords = interactor(groups);
    EXPECT_EQ(chords->itemCount(), 2);
    EXPECT_THAT(WiredStore<ChordParameterID>(chords).mixed(), Contains(color));
    // Built on the same groups, the group inspector lists position and length and nothing else, so
    // the colour difference goes unreported there.
    EXPECT_THAT(
        WiredStore<ChordGroupParameterID>(std::make_shared<ChordGroupInspectorInteractor>(groups, converter, center))
            .mixed(),
        ElementsAre(ChordGroupParameterID::position, ChordGroupParameterID::length));
}

TEST_F(Chords, AHiddenInspectorPublishesNothingButStillReportsChanges) {
    const WiredStore<ChordParameterID> store(interactor());
    int notifications = 0;
    const auto observer = center.addObserver(chordInspectorDidUpdateNotification, [&] { ++notifications; });
    // Input is started first so that disabling has something to end.
    manager->startUseMidiInput();
    store.controller().disableUpdates();
    EXPECT_FALSE(manager->useMidiInput());

    // No chord is selected now, but the store keeps the count it last showed. Exactly one
    // notification since the observer was added means that disabling sent none.
    document->deselectAll();
    EXPECT_EQ(store[count].stringValue(), "1");
    EXPECT_EQ(notifications, 1);
}

// The manager has room for one delegate, and the second interactor has taken the first one's
// place. Clearing the slot without comparing would cut off the second when the first dies.
TEST_F(Chords, AnInteractorTakesOnlyItselfOutOfTheManager) {
    auto first = interactor();
    auto second = interactor();
    first.reset();
    EXPECT_EQ(manager->delegate(), second.get());
    // Input is on when the last interactor goes, which must end it too.
    manager->startUseMidiInput();
    second.reset();
    EXPECT_EQ(manager->delegate(), nullptr);
    EXPECT_FALSE(manager->useMidiInput());
}

TEST_F(Chords, ThePopoverSurvivesARefusedExchangeAndOutlivesItsAnchor) {
    // Makes the popover want MIDI input as it opens, while the manager has it on already.
    ChordPopoverSessionStateKey::defaultValue()->isMidiInputEnabledBefore = true;
    manager->startUseMidiInput();
    ZQApplicationInspectorFactory factory;
    const ChordPopover popover = factory.createChordPopover(manager, {});
    auto anchor = shown(new QWidget);
    popover->show({}, *anchor);
    settle();
    EXPECT_TRUE(manager->useMidiInput()) << "Input that is on must not be toggled off";

    const AssertionRecorder assertions;
    // The exchange is turned down with an assertion message. The popover has to go on following
    // its manager, as the checked button for Gm shows.
    factory.exchangeInChordPopover(*popover, manager, {});
    EXPECT_THAT(assertions.messages, ElementsAre("not supported yet on this platform!"));
    manager->setName("Gm");
    EXPECT_TRUE(accessibleState(find(*popover, "extension/Min")).checked);

    // Destroying the anchor closes the popover without deleting it, so it can still be asked.
    // Closing also ends the MIDI input.
    anchor.reset();
    settle();
    EXPECT_FALSE(popover->isVisible() || manager->useMidiInput());
}

} // namespace
} // namespace zq::test
