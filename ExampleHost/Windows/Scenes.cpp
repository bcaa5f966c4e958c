/*
 * Keeps a table of named window setups and opens one by its name. Each row pairs a name and a
 * description with an instance of the open() template, whose arguments give the window class and
 * the steps to run on it. The steps are free functions or member functions of the window, and they
 * run in the order written, after the window has been shown and asked to activate.
 */
#include "ExampleHost/Windows/Scenes.h"

#include "ExampleHost/Windows/GalleryWindow.h"
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"
#include "ExampleHost/Windows/Song/SongWindow.h"

namespace zq::example {

namespace {

/// Shows a new window and then has it carry out the given steps.
template <class Window, auto... steps>
std::unique_ptr<HostWindow> open() {
    auto window = std::make_unique<Window>();
    window->show();
    window->activateWindow();
    (std::invoke(steps, *window), ...);
    return window;
}

void selectGuitarRegion(SongWindow& window) {
    window.select("Gtr");
}

void selectRiffCell(SongWindow& window) {
    window.select("Riff");
}

void selectGuitarTrack(SongWindow& window) {
    window.select("Guitar");
}

} // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all{
        // Regions and tracks
        {"region", "the inspector of an audio region", open<SongWindow, selectGuitarRegion>},
        {"track", "the inspector of an audio track", open<SongWindow, selectGuitarTrack>},
        {"floating-inspector", "a track's inspector in a floating panel",
         open<SongWindow, selectGuitarTrack, &SongWindow::showFloatingInspector>},

        // Cells
        {"cell", "the inspector of an audio cell", open<SongWindow, selectRiffCell>},

        // Chords

        // MIDI learn
        {"midi-learn", "a mixer, a controller and the MIDI-learn panel",
         open<MIDILearnWindow, &MIDILearnWindow::showPanel>},
        {"midi-learn-debug", "the same, with the raw settings of the assignment",
         open<MIDILearnWindow, &MIDILearnWindow::showDebugPanel>},

        // Stem separation

        // Step sequencer

        // Controls
        {"gallery", "every control, in its normal, mixed and disabled state", open<GalleryWindow>},
    };
    return all;
}

// Returns null for an unknown name; if two rows shared a name, the first would win. Both calls to
// scenes() give the same static vector, so the iterators can be compared.
std::unique_ptr<HostWindow> openScene(std::string_view name) {
    const auto found = std::ranges::find(scenes(), name, &Scene::name);
    return found == scenes().end() ? nullptr : found->open();
}

} // namespace zq::example
