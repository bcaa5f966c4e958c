#pragma once

#include "ZQApplication/Host/ZQAutomationGroupManager.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyModifier.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorPresentationController.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorSelector.h"
#include "ZQApplication/Inspectors/Framework/InspectorProvider.h"

namespace zq {

/// Turns each show call into a hierarchy of inspectors for the selector, with the group level and the pin applied.
/// It keeps an inspector for as long as its kind stays in the hierarchy, and asks the provider again when it returns.
class InspectorHierarchyController final : public InspectorPresentationController,
                                           public std::enable_shared_from_this<InspectorHierarchyController> {
public:
    /// Shows nothing yet.
    InspectorHierarchyController(std::weak_ptr<InspectorProvider> inspectorProvider,
                                 std::shared_ptr<InspectorSelector> inspectorSelector,
                                 std::shared_ptr<ZQAutomationGroupManager> automationGroups = nullptr);

    void showTrackInspector(bool isVantri) override;
    void showRegionInspector(bool isVantri) override;
    void showTakeFolderInspector(bool withTakeInspector) override;
    void showAutomationEventInspector(bool isVantri) override;
    void showTrackAutomationEventInspector() override;
    void showCellInspector() override;
    void showSceneInspector() override;
    void showPatternInspector(bool isVantri) override;
    void showRowInspector(bool isVantri) override;
    void showStepInspector(bool isVantri) override;
    void showMidiEventInspector(bool isVantri) override;
    void showGlobalTrackEventInspector() override;
    void showGroupInspector() override;
    void showChordInspector(bool isVantri) override;
    void showGlobalChordRegionInspector() override;
    void showGlobalChordSingleHarmonyRegionInspector() override;

    /// Presents the current hierarchy again; the host calls it when groups come or go.
    void updateHierarchy();

    /// Without one there is no group level.
    std::shared_ptr<ZQAutomationGroupManager> groupManager;

private:
    using Hierarchy = std::vector<InspectorTag>;

    /// The levels down to something inside the selected region, such as a note.
    void presentRegionContent(InspectorTag content, bool isVantri);
    void presentStepSequencer(InspectorTag select, bool isVantri);
    void present(Hierarchy hierarchy, InspectorTag select, bool isVantri);
    Hierarchy adjustHierarchyForGroups(Hierarchy hierarchy);
    Inspector inspector(InspectorTag tag);

    std::weak_ptr<InspectorProvider> inspectorProvider_;
    std::shared_ptr<InspectorSelector> inspectorSelector_;
    std::map<InspectorTag, Inspector> inspectors_;
    Hierarchy currentInspectorHierarchy_;
    InspectorHierarchyModifier hierarchyModifier_;
    Inspector nullInspector_ = Inspector::nullObject();
    bool lastIsVantri_ = false;
};

} // namespace zq
