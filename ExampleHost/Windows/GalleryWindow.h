#pragma once

#include "ExampleHost/Windows/HostWindow.h"

namespace zq::example {

/// Every control over a live store, three times: for one item, for two that disagree, and for one that is locked.
class GalleryWindow final : public HostWindow {
public:
    GalleryWindow();
};

} // namespace zq::example
