/*
 * Keeps a parameter store in step with the host's region manager. Host messages only mark the
 * store and post a notification; the reading waits for `update()`, which refreshes the visibility
 * rules before the base class does its own update.
 */
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractor.h"

namespace zq {

RegionInspectorInteractor::RegionInspectorInteractor(
    MultiRegionManagerResources multiRegionManagerResources, RegionParameterVisibility parameterVisibility,
    std::shared_ptr<RegionInspectorInteractorStrategy> regionInspectorStrategy,
    std::function<void(TGrooveID)> setRegionQuantizationValue, RegionInspectorMenuEnumerators menuEnumerators,
    NotificationCenter& notificationCenter)
    : multiRegionManagerResources_(std::move(multiRegionManagerResources)),
      regionInspectorStrategy_(std::move(regionInspectorStrategy)),
      parameterVisibility_(std::move(parameterVisibility)),
      managerQueries_{multiRegionManagerResources_.regionManager},
      setRegionQuantizationValue_(std::move(setRegionQuantizationValue)),
      menuEnumerators_(std::move(menuEnumerators)),
      notificationCenter_(notificationCenter) {
    // Comes last because the mappings use the members initialized above.
    setup();
}

void RegionInspectorInteractor::update() {
    if (!isUpdateDue())
        return;

    // The pitch source menu depends on the selected kinds and the current source, so it is marked
    // again at each due update.
    setMenuItemsNeedUpdate(RegionParameterID::pitchSource);
    const MultiRegionManagerRegionType regionTypes = manager().regionTypes();
    const bool isQuentaAvailable = manager().isQuentaAvailable();
    parameterVisibility_.update(regionTypes, isQuentaAvailable, manager().midiNoteQuantizationUsesSorvad());
    DefaultParameterStore::update();
}

void RegionInspectorInteractor::enableUpdates() {
    // Without an owning `shared_ptr` this is null, so the constructor cannot do it.
    const auto self = std::static_pointer_cast<RegionInspectorInteractor>(weak_from_this().lock());
    multiRegionManagerResources_.setRegionManagerMessageCollectorDelegate(self);
    DefaultParameterStore::enableUpdates();
}

bool RegionInspectorInteractor::shouldReplaceInspector() const {
    return manager().numRegions() == 0;
}

void RegionInspectorInteractor::hostDidChange() {
    // Marking comes before posting, so an observer that updates at once finds the mark set.
    setNeedsUpdate();
    notificationCenter_.post(RegionInspectorNeedsUpdate);
}

} // namespace zq
