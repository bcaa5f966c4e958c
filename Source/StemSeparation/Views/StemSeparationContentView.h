/*
 * Declares the stem selection sheet and the row that it creates for each stem view model. The
 * sheet observes the overall model to decide whether separation is possible, while each row
 * observes just its own stem, so toggling is shown by the row concerned. Both share ownership of
 * their models and point to child widgets that Qt deletes with them.
 */
#pragma once

#include "ZQApplication/Host/ZQColorPaletteProvider.h"
#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/StemSeparation/StemSeparationViewModel.h"
#include "ZQApplication/StemSeparation/Views/StemControls.h"

namespace zq {

namespace StemSeparationUIElements {
inline constexpr int iconCornerRadius = 4;
inline constexpr int iconWidth = 62;
inline constexpr int iconHeight = 43;
inline constexpr int stemRowSpacing = 13;
// Added to the row's one point of padding, this gives 1 - 1 = 0, so the check box gains that
// point.
inline constexpr int checkBoxTrailingPadding = -1;
} // namespace StemSeparationUIElements

/// The four-stem form. Both buttons close it first and then call the service at once.
class StemSeparationContentView : public Sheet {
public:
    StemSeparationContentView(std::shared_ptr<StemSeparationViewModel> viewModel,
                              std::shared_ptr<SourceSeparationService> controller,
                              const std::shared_ptr<StemSeparationViewController>& viewController,
                              const std::shared_ptr<const ZQColorPaletteProvider>& colorProvider,
                              const std::shared_ptr<const SourceSeparationTexts>& texts);

private:
    void refresh() override;
    void didAppear() override;

    QPushButton* StemSeparationCancelButton(const SourceSeparationTexts& texts);
    QPushButton* StemSeparationSeparateButton(const std::shared_ptr<const SourceSeparationTexts>& texts);

    std::shared_ptr<StemSeparationViewModel> viewModel_;
    std::shared_ptr<SourceSeparationService> controller_;
    // Set in the constructor before the model is observed; `refresh` and `didAppear` use it
    // unchecked.
    QPushButton* separateButton_;
};

/// One row of the four-stem form.
class StemView : public View<> {
public:
    StemView(std::shared_ptr<StemViewModel> stemViewModel,
             const std::shared_ptr<StemSeparationViewController>& viewController,
             std::shared_ptr<const ZQColorPaletteProvider> colorProvider, const SourceSeparationTexts& texts);

private:
    void refresh() override;

    std::shared_ptr<StemViewModel> stemViewModel_;
    std::shared_ptr<const ZQColorPaletteProvider> colorProvider_;
    // Both widgets sit in the row's layout and live as long as the row does.
    StSpIconView* icon_;
    StSpCheckBox* checkBox_;
};

} // namespace zq
