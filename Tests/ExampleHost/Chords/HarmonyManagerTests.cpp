#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "ExampleHost/Document/UndoHistory.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

struct HarmonyManager : testing::Test {
    HarmonyManager() { document->selectChord(document->song().chords[0].id); }

    std::shared_ptr<example::SongDocument> document =
        std::make_shared<example::SongDocument>(std::make_shared<example::UndoHistory>());
    std::shared_ptr<example::ChordInstrument> instrument = std::make_shared<example::ChordInstrument>();
    std::shared_ptr<ZQMultiHarmonyManager> manager = example::harmonyManager(document, instrument);
};

TEST_F(HarmonyManager, TheRootInAnotherSpellingIsNoBass) {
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
