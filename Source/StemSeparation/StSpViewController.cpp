/*
 * Keeps the sheet's model consistent as the user picks stems, a submix or a preset. Changes to the
 * choice are written to the view model first; `updateDerivedState` then recomputes what follows
 * from them: the description, whether a submix is possible, whether there is anything to apply,
 * and the matching preset. Edits inside the submix are the exception and wait until its view
 * closes. `apply` turns the resulting tracks into a job.
 */
#include "ZQApplication/StemSeparation/StSpViewController.h"

#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/StemSeparation/StSpJob.h"
#include "ZQApplication/StemSeparation/StemTraits.h"

namespace zq {

namespace {

// Saving writes these three keys together, which lets loading test only the first.
constexpr auto selectedStemsKey = "StSpSelectedStems";
constexpr auto submixStemsKey = "StSpSubmixSelectedStems";
constexpr auto isSubmixSelectedKey = "StSpIsSubmixSelected";

template <class T>
bool contains(const std::vector<T>& list, const T& element) {
    return std::ranges::find(list, element) != list.end();
}

std::vector<Int> rawValues(const StSpStems& stems) {
    std::vector<Int> values;
    for (const auto& stem : stems)
        values.push_back(rawValue(stem->id));
    return values;
}

} // namespace

StSpViewController::StSpViewController(std::shared_ptr<StSpViewModel> viewModel, std::shared_ptr<StSpPresets> presets,
                                       std::shared_ptr<const SourceSeparationTexts> texts,
                                       std::shared_ptr<SourceSeparationService> service)
    : viewModel(std::move(viewModel)),
      presets_(std::move(presets)),
      texts_(std::move(texts)),
      service_(std::move(service)) {
    // Needed although `loadSelection` also updates the preset: with nothing stored it returns
    // early, and the preset would stay unset.
    updateSelectedPreset();
    loadSelection();
}

void StSpViewController::setStem(StSpStem& stem, bool isSelected) {
    stem.isSelected = isSelected;
    // Overwrites any earlier submix choice for this stem: selecting it takes it out, deselecting
    // it puts it in.
    stem.isSubmixSelected = !isSelected;
    updateDerivedState();
}

void StSpViewController::setStemInSubmix(StSpStem& stem, bool isSelected) {
    stem.isSubmixSelected = isSelected;
}

void StSpViewController::setSubmix(bool isSelected) {
    // Only switching on can be refused; switching off works at any time.
    if (isSelected && !viewModel->isSubmixEnabled())
        return;
    viewModel->isSubmixSelected = isSelected;
    // Submix membership is unchanged here, so the description and the enabled state need no
    // update.
    updateCanApply();
    updateSelectedPreset();
}

void StSpViewController::submixViewDidClose() {
    updateDerivedState();
}

void StSpViewController::selectPreset(std::optional<SourceSeparationPreset> id) {
    // No id means no change, whereas an unknown id applies all single stems.
    if (id)
        applyPreset(presets_->preset(*id));
}

void StSpViewController::selectPreset(const std::optional<std::string>& title) {
    // Unlike an unknown id, an unknown title changes nothing.
    if (const auto preset = title ? presets_->preset(*title) : std::nullopt)
        applyPreset(*preset);
}

void StSpViewController::applyPreset(const StSpPreset& preset) {
    // For `vocalsDrumsHarmonics` this is {bass, guitar, piano, other}; the vocals and drums are
    // then selected on their own, and the submix is switched on.
    const auto submix = firstMultiStemGroup(preset.tracks);
    // With the vocals alone the submix stays off, but holds all the rest in case the user wants it.
    const bool preparesSubmix = preset.id == SourceSeparationPreset::aCapella;
    for (const auto& stem : viewModel->stems) {
        // Looks for a group made of this stem alone, so a stem that occurs only in a larger group
        // is not selected.
        stem->isSelected = contains(preset.tracks, {stem->id});
        stem->isSubmixSelected = contains(submix, stem->id) || (preparesSubmix && !stem->isSelected());
    }
    // Must precede the update below, which reads this flag for the apply state and the matching
    // preset.
    viewModel->isSubmixSelected = !submix.empty();
    updateDerivedState();
}

std::optional<StSpPreset> StSpViewController::matchingPreset() const {
    // Compares the tracks, not the id last chosen, so a manual choice that equals a preset is
    // recognised as that preset.
    const auto found = std::ranges::find(presets_->entries, viewModel->tracks(), &StSpPreset::tracks);
    return found == presets_->entries.end() ? std::nullopt : std::optional(*found);
}

void StSpViewController::apply() const {
    // The label is worked out from the submix even when it is switched off.
    StSpJob{texts_, service_, stemGroupTitle(stemIDsInSubmix(), *texts_)}.run(viewModel->tracks());
}

void StSpViewController::loadSelection() {
    const UserDefaults& defaults = UserDefaults::standard();
    // Without a stored selection the model keeps its initial state.
    if (!defaults.hasValueForKey(selectedStemsKey))
        return;
    const auto selected = defaults.integersForKey(selectedStemsKey);
    const auto inSubmix = defaults.integersForKey(submixStemsKey);
    for (const auto& stem : viewModel->stems) {
        stem->isSelected = contains(selected, rawValue(stem->id));
        stem->isSubmixSelected = contains(inSubmix, rawValue(stem->id));
    }
    viewModel->isSubmixSelected = defaults.boolForKey(isSubmixSelectedKey);
    // The stored submix flag is not taken on trust: this switches it off if fewer than two stems
    // remain in the submix.
    updateDerivedState();
}

void StSpViewController::saveSelection() const {
    UserDefaults::standard().registerDefaults({
        {selectedStemsKey, rawValues(viewModel->selectedStems())},
        {submixStemsKey, rawValues(viewModel->submixStems())},
        {isSubmixSelectedKey, viewModel->isSubmixSelected()},
    });
}

std::string StSpViewController::accessibilityIdentifier(SourceSeparationStem stem) const {
    return traitsOf(stem).accessibilityIdentifier;
}

StSpStems StSpViewController::stemsInSubmix() const {
    // A selected stem is left out even if its submix flag is set, so no stem counts twice.
    return viewModel->stemsWhere([](const StSpStem& stem) { return !stem.isSelected() && stem.isSubmixSelected(); });
}

void StSpViewController::updateCanApply() {
    // A submix alone is enough to apply, without any single stem selected.
    viewModel->canApply.setIfChanged(!viewModel->selectedStems().empty() || viewModel->isSubmixSelected());
}

void StSpViewController::updateSubmixEnabled() {
    // One stem is not a mix. From all single stems, deselecting the bass leaves this false;
    // deselecting the guitar too makes two and turns it true.
    viewModel->isSubmixEnabled.setIfChanged(stemsInSubmix().size() > 1);
    // Works in one direction only: the submix is switched off when it gets too small, but not back
    // on when it grows.
    if (!viewModel->isSubmixEnabled())
        viewModel->isSubmixSelected.setIfChanged(false);
}

void StSpViewController::updateSubmixStemsDescription() {
    const auto ids = stemIDsInSubmix();
    std::vector<std::string> names;
    // The ids are wrapped as a single group to compare with the preset's tracks. If all five stems
    // match, its title replaces the list of names.
    if (TrackGroups{ids} == presets_->preset(SourceSeparationPreset::instrumental).tracks) {
        names.push_back(texts_->titleForPreset(SourceSeparationPreset::instrumental));
    } else {
        for (const auto id : ids)
            names.push_back(texts_->nameForStem(id));
    }
    viewModel->submixStemsDescription.setIfChanged(names.empty() ? std::nullopt : std::optional(joined(names, ", ")));
}

void StSpViewController::updateSelectedPreset() {
    presets_->selectedPreset.setIfChanged(matchingPreset());
}

void StSpViewController::updateDerivedState() {
    // Counts all unselected stems, not just those in the submix, so it can be true while the
    // submix itself is too small.
    viewModel->isSubmixMoreEnabled.setIfChanged(viewModel->unselectedStems().size() > 1);
    updateSubmixStemsDescription();
    // This may turn the submix off and leave nothing to apply, so it comes first.
    updateSubmixEnabled();
    updateCanApply();
    updateSelectedPreset();
}

} // namespace zq
