/*
 * Sets chords by name on the example host's harmony manager and checks what it then gives back:
 * the scale menu, the name, the bass and the notes of a preview. The fixture shares a document and
 * an instrument with the manager, selects the chord to work on in the one and reads the sounding
 * notes from the other. The menu is handed over entry by entry to a callback, from which two
 * helpers pick what a test needs.
 */
#include "ButtonChords.h"
#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "ExampleHost/Document/UndoHistory.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

struct HarmonyManager : testing::Test {
    // Relies on a new document's song having at least one chord.
    HarmonyManager() { document->selectChord(document->song().chords[0].id); }

    std::shared_ptr<example::SongDocument> document =
        std::make_shared<example::SongDocument>(std::make_shared<example::UndoHistory>());
    std::shared_ptr<example::ChordInstrument> instrument = std::make_shared<example::ChordInstrument>();
    std::shared_ptr<ZQMultiHarmonyManager> manager = example::harmonyManager(document, instrument);

    /// What the Scale menu shows while it follows the chord.
    std::string automaticScale() const {
        // Stays empty if no entry is automatic, or if the automatic one has no text for when it is
        // selected.
        std::string shown;
        manager->scales([&](ScaleValue value, const std::string&, const std::optional<std::string>& whenSelected) {
            if (value.isAutomatic)
                shown = whenSelected.value_or("");
        });
        return shown;
    }

    /// The notes of the menu's scale with this name, one bit for each semitone above the root.
    std::optional<std::uint32_t> semitonesOf(const std::string& name) const {
        // No value means that no entry has this name, which is not the same as a scale without
        // notes.
        std::optional<std::uint32_t> found;
        manager->scales([&](ScaleValue value, const std::string& label, const std::optional<std::string>&) {
            if (label == name)
                found = value.semitones;
        });
        return found;
    }
};

TEST_F(HarmonyManager, TheAutomaticScaleIsTheMostUsualModeThatHoldsTheChordOrElseTheRoot) {
    // C7 has a B♭, 10 semitones up, where Ionian has 11, so Mixolydian is shown. Cm6 has an A, 9
    // up, where Aeolian has 8, so it gets Dorian.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "Auto: C Ionian"},
        {"Cmaj7", "Auto: C Ionian"},
        {"C6/9", "Auto: C Ionian"},
        {"Cadd9", "Auto: C Ionian"},
        {"C7", "Auto: C Mixolydian"},
        {"C9", "Auto: C Mixolydian"},
        {"C11", "Auto: C Mixolydian"},
        {"Bb13", "Auto: Bb Mixolydian"},
        {"Cmaj7#11", "Auto: C Lydian"},
        {"Cm", "Auto: C Aeolian"},
        {"Cm7", "Auto: C Aeolian"},
        {"Cm9", "Auto: C Aeolian"},
        {"Cm6", "Auto: C Dorian"},
        {"Cm13", "Auto: C Dorian"},
        {"Cm7b9", "Auto: C Phrygian"},
        // Without a third the first mode that holds the rest is taken.
        {"Csus4", "Auto: C Ionian"},
        {"Csus2", "Auto: C Ionian"},
        {"C7sus4", "Auto: C Mixolydian"},
        {"C5", "Auto: C Ionian"},
        {"C7no3", "Auto: C Mixolydian"},
        // No mode of the menu holds these.
        {"F#m7b5", "Auto: F#"},
        {"Cø7", "Auto: C"},
        {"Cdim", "Auto: C"},
        {"Cdim7", "Auto: C"},
        {"Caug", "Auto: C"},
        {"C7#5", "Auto: C"},
        {"C7b9", "Auto: C"},
        {"C7#9", "Auto: C"},
        {"Cmmaj7", "Auto: C"},
        // The bass is a note of the chord too.
        {"D/F#", "Auto: D Ionian"},
        {"C/Bb", "Auto: C Mixolydian"},
        {"C/Db", "Auto: C"},
    };
    for (const auto& [name, shown] : cases) {
        manager->setName(name);
        // Stops the test if the name comes back changed, since the scale would then be that of
        // some other chord.
        ASSERT_EQ(manager->name(), name);
        EXPECT_EQ(automaticScale(), shown) << name;
    }
}

TEST_F(HarmonyManager, TheAutomaticScaleOfEveryChordThatTheButtonsBuildHoldsAllOfItsNotes) {
    for (const example::Harmony& chord : everyChordTheButtonsBuild()) {
        manager->setName(chord.name());
        const std::string shown = automaticScale();
        // The root alone means that no mode was found, so there is nothing to compare. A fixed
        // text will do because these chords are all built on C.
        if (shown == "Auto: C")
            continue;
        const auto semitones = semitonesOf(shown.substr(std::string_view("Auto: ").size()));
        ASSERT_TRUE(semitones) << chord.name() << " shows " << shown;
        // The shift binds more tightly than the `&`, so an interval of 7 tests bit 7, the fifth.
        for (const int interval : chord.intervals())
            EXPECT_TRUE(*semitones >> interval & 1) << chord.name() << " shows " << shown;
    }
}

TEST_F(HarmonyManager, TheRootInAnotherSpellingIsNoBass) {
    // Starting with E in the bass shows that the call takes it away. D♭ is the same key as C♯, so
    // the slash goes and the bass reads back as the root, in the root's spelling.
    manager->setName("C#m7/E");
    manager->setBassNote({1, TEnh::flat});
    EXPECT_EQ(manager->name(), "C#m7");
    EXPECT_EQ(manager->bassNote(), (KeyEnhValue{1, TEnh::sharp}));
}

TEST_F(HarmonyManager, PreviewNamesTheNotesOfTheChord) {
    manager->setName("Cm");
    manager->previewChord();
    EXPECT_EQ(instrument->sounding(), "Previewing C E♭ G");
}

} // namespace
} // namespace zq::test
