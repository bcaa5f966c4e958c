#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorInteractor.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/Inspectors/Region/MultiRegionManagerResources.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractorStrategy.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorMenuEnumerators.h"
#include "ZQApplication/Inspectors/Region/RegionParameterVisibility.h"
#include "ZQApplication/Inspectors/Region/ZQMultiRegionManagerProtocolWrapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

/// Posted by a region interactor after each message from the host.
inline constexpr std::string_view RegionInspectorNeedsUpdate = "RegionInspectorNeedsUpdateNotification";

/// The parameter store of all five region inspectors: one mapper for each `RegionParameterID`, over the host's region
/// manager. It reads the host only after a message has marked it, or `setNeedsUpdate()` has.
///
/// It must be owned by a `shared_ptr`, because it hands itself to the host's collector when its updates are enabled.
class RegionInspectorInteractor final : public InspectorInteractor,
                                        public InspectorReplacementStateProvider,
                                        public MultiRegionManagerMessageCollectorDelegate {
public:
    /// `setRegionQuantizationValue` is told each quantization that the user picks, after the regions have it.
    RegionInspectorInteractor(MultiRegionManagerResources multiRegionManagerResources,
                              RegionParameterVisibility parameterVisibility,
                              std::shared_ptr<RegionInspectorInteractorStrategy> regionInspectorStrategy,
                              std::function<void(TGrooveID)> setRegionQuantizationValue,
                              RegionInspectorMenuEnumerators menuEnumerators,
                              NotificationCenter& notificationCenter = NotificationCenter::defaultCenter());

    void update() override;
    void enableUpdates() override;
    /// True while no region is selected.
    bool shouldReplaceInspector() const override;

    void propertiesChanged(const RegionParameterChanges&) override { hostDidChange(); }
    void freezeDidChange() override { hostDidChange(); }
    void regionSelectionChanged() override { hostDidChange(); }
    void undoOrRedo() override { hostDidChange(); }
    void displayPreferencesDidChange() override { hostDidChange(); }

private:
    using Manager = ZQMultiRegionManagerProtocol;
    using Creator =
        ParameterMappingCreator<std::shared_ptr<Manager>, ZQMultiRegionManagerProtocolWrapper, RegionParameterID>;
    using Rule = bool (RegionParameterVisibility::*)() const;

    void setup();
    void setupGeneralParameters(const Creator& map);
    void setupFadeParameters(const Creator& map);
    void setupQuantizeParameters(const Creator& map);
    void setupSpatialPlaybackParameters(const Creator& map);
    void setupDetailsParameters(const Creator& map);

    Query when(Rule rule) const;
    Query whenEnabled(TRegionParamID id) const;
    std::vector<SelectableElement> pitchSourceItems() const;
    std::vector<SelectableElement> spatialModeItems() const;

    void hostDidChange();
    Manager& manager() const { return *multiRegionManagerResources_.regionManager; }

    MultiRegionManagerResources multiRegionManagerResources_;
    std::shared_ptr<RegionInspectorInteractorStrategy> regionInspectorStrategy_;
    RegionParameterVisibility parameterVisibility_;
    ZQMultiRegionManagerProtocolWrapper managerQueries_;
    std::function<void(TGrooveID)> setRegionQuantizationValue_;
    RegionInspectorMenuEnumerators menuEnumerators_;
    NotificationCenter& notificationCenter_;
};

} // namespace zq
