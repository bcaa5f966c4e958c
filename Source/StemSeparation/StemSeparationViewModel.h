#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"
#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Observable.h"

// The model of the four-stem form, the older and smaller sibling of the sheet. No command opens it.

namespace zq {

class StemViewModel : public Observable {
public:
    StemViewModel(SourceSeparationStem stem, bool active) : id(stem), isActive(this, active) {}

    const SourceSeparationStem id;
    Published<bool> isActive;
};

/// Vocals, drums, bass and other, all active at first.
class StemSeparationViewModel : public Observable {
public:
    explicit StemSeparationViewModel(std::string sourceTitle);

    std::string title;
    std::vector<std::shared_ptr<StemViewModel>> stems;
    Published<bool> canSeparate{this, true};
};

class StemSeparationViewController {
public:
    explicit StemSeparationViewController(std::shared_ptr<StemSeparationViewModel> model)
        : viewModel(std::move(model)) {}

    /// Also recomputes `canSeparate`.
    void toggleStem(SourceSeparationStem stem);
    bool isStemActive(SourceSeparationStem stem) const;

    std::shared_ptr<StemSeparationViewModel> viewModel;
};

/// The form's own colours, which are not the sheet's.
struct StemSeparationCommonUIElements {
    /// -1 for a stem that the form does not have.
    static std::int32_t colorIndex(SourceSeparationStem stem, Appearance colorScheme);
    /// A stem that the form does not have keeps its name and is otherwise sent as "other".
    static SourceSeparationStemTrackBridge trackBridge(SourceSeparationStem stem, const SourceSeparationTexts& texts);
};

/// Sends one track for each active stem, at once.
void separateActiveStems(SourceSeparationService& controller, const StemSeparationViewModel& viewModel,
                         const SourceSeparationTexts& texts);

} // namespace zq
