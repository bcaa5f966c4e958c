#include "ExampleHost/Windows/Scenes.h"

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

struct EmptyWindow : HostWindow {
    EmptyWindow() : HostWindow("Empty") {}
};

} // namespace

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all{
        // Regions and tracks
        {"empty", "an empty window", open<EmptyWindow>},

        // Cells

        // Chords

        // MIDI learn

        // Stem separation

        // Step sequencer

        // Controls
    };
    return all;
}

std::unique_ptr<HostWindow> openScene(std::string_view name) {
    const auto found = std::ranges::find(scenes(), name, &Scene::name);
    return found == scenes().end() ? nullptr : found->open();
}

} // namespace zq::example
