#pragma once

#include "ExampleHost/Windows/HostWindow.h"

#include <string_view>
#include <vector>

namespace zq::example {

/// What `--show NAME` opens: a window on a prepared selection or panel.
struct Scene {
    std::string_view name;
    std::string_view description;
    /// Shows the window, and whatever popover, sheet or panel belongs to the scene.
    std::unique_ptr<HostWindow> (*open)();
};

/// The first is the default.
const std::vector<Scene>& scenes();

/// Null when there is no scene of that name.
std::unique_ptr<HostWindow> openScene(std::string_view name);

} // namespace zq::example
