/*
 * Checks that repeating the same actions leaves nothing behind. expectNoGrowth runs a few rounds
 * to warm up, notes what is alive and how much memory is resident, runs the remaining rounds and
 * compares. One test's round walks the selection through ten changes; the other's opens a panel
 * from the table and closes it again. Both work under a ManualTime, so that timers and animations
 * take place within the round.
 */
#include "Abuse/ManualTime.h"
#include "Abuse/RandomRun.h"
#include "ExampleHost/Windows/Chords/ChordArea.h"
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"
#include "ExampleHost/Windows/SequencerWindow.h"
#include "ExampleHost/Windows/Song/SongWindow.h"
#include "ExampleHost/Windows/Song/StemMenu.h"
#include "Support/Widgets.h"

#include <QApplication>

#include <fstream>

namespace zq::test {
namespace {

using namespace example;

// The other builds are too slow for the full counts, and the sanitizers hold on to freed memory.
#ifdef NDEBUG
constexpr bool isRelease = true;
#else
constexpr bool isRelease = false;
#endif

double residentPages() {
    // The first two numbers of statm are the total and the resident size, both in pages. The
    // callers only compare ratios, so the page size does not matter.
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

/// Counts what is alive after the first rounds, and expects no more of it after all of them.
void expectNoGrowth(int firstRoundCount, int roundCount, const std::function<void()>& round) {
    // The second loop carries on from this count: with 10 and 25, ten rounds precede the baseline
    // and fifteen follow it. It also stops at the first failure, because an ASSERT inside a round
    // only leaves that round.
    for (int count = 0; count < firstRoundCount; ++count)
        round();
    const Census census = Census::take();
    const double pages = residentPages();
    for (int count = firstRoundCount; count < roundCount && !testing::Test::HasFailure(); ++count)
        round();
    // Live objects must match exactly, while memory may grow by less than 5%: from 1000 pages,
    // 1049 pass and 1050 do not.
    EXPECT_EQ(Census::take(), census);
    if (isRelease) {
        EXPECT_LT(residentPages(), pages * 1.05);
        std::cout << "Resident memory has grown by " << 100 * (residentPages() / pages - 1) << "%\n";
    }
}

TEST(Growth, NoneFromChangingTheSelection) {
    ManualTime time;
    const auto window = openScene("floating-inspector");
    SongDocument& document = static_cast<SongWindow&>(*window).document();
    // A copy, so that the iterators below stay valid whatever happens to the document. The scene
    // must have a MIDI region and a take folder, as both iterators are dereferenced unchecked.
    const Song song = document.song();
    const auto midiRegion = std::ranges::find(song.regions, RegionKind::midi, &Region::kind);
    const auto folder = std::ranges::find_if(song.regions, &Region::isTakeFolder);
    // The scene opens on a region, so the round begins elsewhere and comes to regions after every other kind.
    const std::function<void()> changes[] = {
        [&] { document.selectTrack(midiRegion->trackID); },
        [&] { document.selectCell(song.cells.front().id); },
        [&] { document.selectRegionInCell(song.cells.back().id); },
        [&] { document.selectChord(song.chords.front().id); },
        [&] { document.selectChord(song.chords.back().id); },
        [&] { document.selectChordGroup(song.chordGroups.front().id); },
        [&] { document.selectRegion(song.idOf("Gtr")); },
        [&] { document.selectRegion(midiRegion->id, SelectionMode::toggle); },
        [&] { document.selectTake(folder->takes.front().id); },
        [&] { document.deselectAll(); },
    };
    // The baseline is taken after the first ten changes, each of which has built its view once.
    expectNoGrowth(1, isRelease ? 1000 : 15, [&] {
        for (const auto& change : changes) {
            change();
            time.pass(Duration(100));
        }
    });
}

struct Panel {
    const char* name;
    const char* scene;
    void (*open)(HostWindow&);
};

// Turns member functions into the plain function pointer that Panel::open holds, and calls them in
// the order given. The cast is unchecked, so the panel's scene must open a window of this class.
template <class Window, auto... steps>
void perform(HostWindow& window) {
    (std::invoke(steps, static_cast<Window&>(window)), ...);
}

void clickInGallery(HostWindow& window, const char* row) {
    performAccessibleAction(find(find(window, "Normal"), row), QAccessibleActionInterface::pressAction());
}

SongWindow& songWindow(HostWindow& window) {
    return static_cast<SongWindow&>(window);
}

const Panel panels[] = {
    {"floatingInspector", "track", perform<SongWindow, &SongWindow::showFloatingInspector>},
    {"chordPopover", "chord", [](HostWindow& window) { songWindow(window).chordArea().editChords(); }},
    {"stemSheet", "region", [](HostWindow& window) { songWindow(window).stemMenu().openSheet(); }},
    {"fourStemForm", "region", [](HostWindow& window) { songWindow(window).stemMenu().openFourStemForm(); }},
    {"learnPanel", "midi-learn", perform<MIDILearnWindow, &MIDILearnWindow::showPanel>},
    {"newLearnPanel", "midi-learn", perform<MIDILearnWindow, &MIDILearnWindow::showDebugPanel>},
    {"randomize", "randomize", perform<SequencerWindow, &SequencerWindow::randomizeRow>},
    {"dualRandomize", "randomize", perform<SequencerWindow, &SequencerWindow::randomizeVelocityAndValue>},
    {"pitch", "pitch", perform<SequencerWindow, &SequencerWindow::configurePitch>},
    {"keypad", "gallery", [](HostWindow& window) { clickInGallery(window, "gain"); }},
    {"noteChooser", "gallery", [](HostWindow& window) { clickInGallery(window, "rootNote"); }},
    {"colorPicker", "gallery", [](HostWindow& window) { clickInGallery(window, "color"); }},
    {"menu", "gallery", [](HostWindow& window) { clickInGallery(window, "quantize"); }},
};

/// Answers whether there was anything to close.
bool closeAllBut(const QWidget& window) {
    settle();
    bool wasShowing = false;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        // Visible top-level widgets other than the window count as panels, popovers and menus
        // included.
        if (other != &window && other->isVisible()) {
            wasShowing = true;
            other->close();
        }
    }
    return wasShowing;
}

using PanelGrowth = testing::TestWithParam<Panel>;

TEST_P(PanelGrowth, NoneFromOpeningAndClosing) {
    ManualTime time;
    const auto window = openScene(GetParam().scene);
    // Whatever the scene itself has opened goes first; otherwise the first round could close that
    // and take it for the panel.
    closeAllBut(*window);
    time.drain();
    expectNoGrowth(10, isRelease ? 1000 : 25, [&] {
        GetParam().open(*window);
        time.pass(Duration(20));
        // Fails if nothing was open, since a panel that never appears would pass as one that does
        // not grow.
        ASSERT_TRUE(closeAllBut(*window));
        time.drain();
    });
}

// The panel's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelGrowth, testing::ValuesIn(panels),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zq::test
