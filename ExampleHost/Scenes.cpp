/*
 * Keeps a table of named scenes, each with a function that opens a window and brings it into a
 * prepared state. The open template makes such a function from a window class and a list of steps,
 * so a new scene needs just an entry and perhaps a short step function. openScene looks a name up,
 * runs the function and hands the window to the caller, who owns it.
 */
#include "ExampleHost/Scenes.h"

#include "ExampleHost/Windows/Chords/ChordArea.h"
#include "ExampleHost/Windows/GalleryWindow.h"
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"
#include "ExampleHost/Windows/SequencerWindow.h"
#include "ExampleHost/Windows/Song/SongWindow.h"
#include "ExampleHost/Windows/Song/StemMenu.h"
#include "ExampleHost/Windows/WindowPlacement.h"

namespace zq::example {

namespace {

/// Shows a new window and then has it carry out the given steps.
template <class Window, auto... steps>
std::unique_ptr<HostWindow> open() {
    // The steps are template arguments, so each combination is a plain function without captured
    // data. std::invoke takes free functions and member functions alike, and the comma fold runs
    // them from left to right.
    auto window = std::make_unique<Window>();
    // Left to the window manager, its place would be unknown when the steps put a popover or sheet beside it.
    placeMainWindow(*window);
    window->show();
    window->activateWindow();
    (std::invoke(steps, *window), ...);
    return window;
}

// Gtr, Riff and Guitar are names that sampleSong gives its objects, so a rename there has to be
// repeated in these steps.
void selectGuitarRegion(SongWindow& window) {
    window.select("Gtr");
}

void selectRiffCell(SongWindow& window) {
    window.select("Riff");
}

void selectGuitarTrack(SongWindow& window) {
    window.select("Guitar");
}

void selectChord(SongWindow& window, const std::string& name) {
    const auto& chords = window.document().song().chords;
    const auto nameOf = [](const Chord& chord) { return chord.harmony.name(); };
    // Takes the first chord of this name in the order of the song's list. There must be one,
    // because the result of the search is used without a check.
    window.document().selectChord(std::ranges::find(chords, name, nameOf)->id);
}

void selectChordInRegion(SongWindow& window) {
    // In the sample song this is the first chord of the region Keys, and no chord group has a
    // chord written that way.
    selectChord(window, "Dm7");
}

void editPlaceWithoutChord(SongWindow& window) {
    selectChord(window, "");
    window.chordArea().editChords();
}

void openStemSheet(SongWindow& window) {
    window.stemMenu().openSheet();
}

void openFourStemForm(SongWindow& window) {
    window.stemMenu().openFourStemForm();
}

} // namespace

const std::vector<Scene>& scenes() {
    // Built on the first call and kept until the program ends, so references to the list and its
    // scenes stay good. Listing the scenes opens nothing, as the entries hold functions. The one
    // for stems, when called, shows a song window, selects Gtr and then opens the sheet.
    static const std::vector<Scene> all{
        // Regions and tracks
        {"region", "the inspector of an audio region", open<SongWindow, selectGuitarRegion>},
        {"track", "the inspector of an audio track", open<SongWindow, selectGuitarTrack>},
        {"floating-inspector", "a track's inspector in a floating panel",
         open<SongWindow, selectGuitarTrack, &SongWindow::showFloatingInspector>},

        // Cells
        {"cell", "the inspector of an audio cell", open<SongWindow, selectRiffCell>},

        // Chords
        {"chord", "the inspector of a chord in a region", open<SongWindow, selectChordInRegion>},
        {"chord-popover", "the chord popover on a place without a chord", open<SongWindow, editPlaceWithoutChord>},

        // MIDI learn
        {"midi-learn", "a mixer, a controller and the MIDI-learn panel",
         open<MIDILearnWindow, &MIDILearnWindow::showPanel>},
        {"midi-learn-debug", "the same, with the raw settings of the assignment",
         open<MIDILearnWindow, &MIDILearnWindow::showDebugPanel>},

        // Stem separation
        {"stems", "the stem-separation sheet", open<SongWindow, selectGuitarRegion, openStemSheet>},
        {"four-stems", "the four-stem form", open<SongWindow, selectGuitarRegion, openFourStemForm>},

        // Step sequencer
        {"randomize", "the randomization popover of a row", open<SequencerWindow, &SequencerWindow::randomizeRow>},
        {"randomize-dual", "the popover that randomizes velocity and value",
         open<SequencerWindow, &SequencerWindow::randomizeVelocityAndValue>},
        {"pitch", "the pitch popover of a pattern", open<SequencerWindow, &SequencerWindow::configurePitch>},

        // Controls
        {"gallery", "every control, in its normal, mixed and disabled state", open<GalleryWindow>},
    };
    return all;
}

std::unique_ptr<HostWindow> openScene(std::string_view name) {
    const auto found = std::ranges::find(scenes(), name, &Scene::name);
    // The name has to match in full: "stem" does not find "stems" and gives null. Both calls of
    // scenes() return the same list, so its end can be compared with the iterator found.
    return found == scenes().end() ? nullptr : found->open();
}

} // namespace zq::example
