#pragma once

#include "ZQApplication/StemSeparation/StSpPresets.h"
#include "ZQApplication/StemSeparation/StSpViewModel.h"

namespace zq {

/// Every rule of the stem-separation sheet. The views call it and never change the model themselves.
class StSpViewController {
public:
    /// Starts from the stored selection, if there is one.
    StSpViewController(std::shared_ptr<StSpViewModel> viewModel, std::shared_ptr<StSpPresets> presets,
                       std::shared_ptr<const SourceSeparationTexts> texts,
                       std::shared_ptr<SourceSeparationService> service);

    void toggleStem(StSpStem& stem) { setStem(stem, !stem.isSelected()); }
    void toggleStemInSubmix(StSpStem& stem) { setStemInSubmix(stem, !stem.isSubmixSelected()); }
    void toggleSubmix() { setSubmix(!viewModel->isSubmixSelected()); }

    /// A stem that gets no track of its own joins the submix.
    void setStem(StSpStem& stem, bool isSelected);
    /// Has no consequences until `submixViewDidClose()`.
    void setStemInSubmix(StSpStem& stem, bool isSelected);
    void setSubmix(bool isSelected);
    void submixViewDidClose();

    void selectPreset(std::optional<SourceSeparationPreset> id);
    void selectPreset(const std::optional<std::string>& title);
    void applyPreset(const StSpPreset& preset);
    std::optional<StSpPreset> matchingPreset() const;

    /// Starts the separation.
    void apply() const;

    /// The selection is remembered until the process ends, never on disk.
    void loadSelection();
    void saveSelection() const;

    std::string accessibilityIdentifier(SourceSeparationStem stem) const;

    StSpStems stemsInSubmix() const;
    std::vector<SourceSeparationStem> stemIDsInSubmix() const { return idsOf(stemsInSubmix()); }

    void updateCanApply();
    void updateSubmixEnabled();
    void updateSubmixStemsDescription();
    void updateSelectedPreset();

    std::shared_ptr<StSpViewModel> viewModel;

private:
    void updateDerivedState();

    std::shared_ptr<StSpPresets> presets_;
    std::shared_ptr<const SourceSeparationTexts> texts_;
    std::shared_ptr<SourceSeparationService> service_;
};

} // namespace zq
