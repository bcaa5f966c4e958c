#pragma once

#include "ZQApplication/Host/ZQColorPaletteProvider.h"
#include "ZQApplication/StemSeparation/StSpViewController.h"

namespace zq {

/// What the views of one sheet share.
struct StSpSheetContext {
    std::shared_ptr<StSpViewController> viewController;
    std::shared_ptr<StSpViewModel> viewModel;
    std::shared_ptr<const SourceSeparationTexts> texts;
    std::shared_ptr<const ZQColorPaletteProvider> colorProvider;
};

} // namespace zq
