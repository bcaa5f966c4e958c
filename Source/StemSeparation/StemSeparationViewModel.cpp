/*
 * Drives a form of four stems from one table, which both fills the view model with rows and gives
 * the colours of their tracks. The controller flips rows and updates whether separating is
 * possible. When the user goes ahead, the active rows are turned into track descriptions and
 * handed to the service in row order.
 */
#include "ZQApplication/StemSeparation/StemSeparationViewModel.h"

#include "ZQApplication/StemSeparation/StemTraits.h"

namespace zq {

namespace {

struct FormStem {
    SourceSeparationStem stem;
    std::int32_t lightColorIndex;
    std::int32_t darkColorIndex;
};

// These indices are not those of `traitsOf`: bass is 17 in light here and 15 there, so the two
// tables can't stand in for each other.
constexpr FormStem formStems[] = {
    {SourceSeparationStem::vocals, 13, 37},
    {SourceSeparationStem::drums, 15, 39},
    {SourceSeparationStem::bass, 17, 41},
    {SourceSeparationStem::other, 19, 43},
};

// The row stays owned by the view model. Null means that the form has no such stem, as with guitar
// or piano.
StemViewModel* findStem(const StemSeparationViewModel& viewModel, SourceSeparationStem stem) {
    const auto found = std::ranges::find(viewModel.stems, stem, &StemViewModel::id);
    return found == viewModel.stems.end() ? nullptr : found->get();
}

} // namespace

StemSeparationViewModel::StemSeparationViewModel(std::string sourceTitle) : title(std::move(sourceTitle)) {
    for (const FormStem& entry : formStems)
        stems.push_back(std::make_shared<StemViewModel>(entry.stem, true));
}

void StemSeparationViewController::toggleStem(SourceSeparationStem stem) {
    if (StemViewModel* row = findStem(*viewModel, stem))
        row->isActive = !row->isActive();
    // Counted anew from all rows, so it is right whichever row changed: false once the last active
    // one is switched off, true again with the first switched on.
    viewModel->canSeparate = std::ranges::any_of(viewModel->stems, [](const auto& row) { return row->isActive(); });
}

bool StemSeparationViewController::isStemActive(SourceSeparationStem stem) const {
    const StemViewModel* row = findStem(*viewModel, stem);
    return row && row->isActive();
}

std::int32_t StemSeparationCommonUIElements::colorIndex(SourceSeparationStem stem, Appearance colorScheme) {
    const auto* found = std::ranges::find(formStems, stem, &FormStem::stem);
    if (found == std::end(formStems))
        return -1;
    return colorScheme == Appearance::dark ? found->darkColorIndex : found->lightColorIndex;
}

SourceSeparationStemTrackBridge StemSeparationCommonUIElements::trackBridge(SourceSeparationStem stem,
                                                                            const SourceSeparationTexts& texts) {
    // Guitar has no entry, so its index is -1 and `other` is sent: the track is named after guitar
    // but has colour 19, the icon of `other` and `other` as its stem.
    const auto sent = colorIndex(stem, Appearance::light) < 0 ? SourceSeparationStem::other : stem;
    return {texts.nameForStem(stem), colorIndex(sent, Appearance::light), traitsOf(sent).trackIcon, {sent}};
}

void separateActiveStems(SourceSeparationService& controller, const StemSeparationViewModel& viewModel,
                         const SourceSeparationTexts& texts) {
    SourceSeparationStemTrackArrayBridge tracks;
    for (const auto& row : viewModel.stems) {
        if (row->isActive())
            tracks.push_back(StemSeparationCommonUIElements::trackBridge(row->id, texts));
    }
    // `canSeparate` is not consulted here. With no active row the service is called with an empty
    // array.
    controller.separateStems(tracks);
}

} // namespace zq
