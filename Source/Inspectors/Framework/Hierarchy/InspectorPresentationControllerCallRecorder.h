#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorPresentationController.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorSelector.h"

namespace zq {

/// Stands between the host and the hierarchy controller and remembers the last show call. When the user unpins or
/// picks a level, it makes that call again to get the unpinned hierarchy of what is selected now.
class InspectorPresentationControllerCallRecorder final : public InspectorPresentationController,
                                                          public InspectorHierarchyPinController,
                                                          public InspectorHierarchyLevelController {
public:
    InspectorPresentationControllerCallRecorder(std::shared_ptr<InspectorPresentationController> presentationController,
                                                std::shared_ptr<InspectorSelector> inspectorSelector);

    void toggleInspectorPin() override;
    void selectHierarchy(Int level) override;
    /// Replays nothing and updates nothing: send it through the update coordinator.
    void oneLevelUp() override;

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

private:
    using Call = std::function<void(InspectorPresentationController&)>;

    void record(Call call);
    void replay() const;

    std::shared_ptr<InspectorPresentationController> presentationController_;
    std::shared_ptr<InspectorSelector> inspectorSelector_;
    Call recordedCall_ = [](InspectorPresentationController&) {};
};

} // namespace zq
