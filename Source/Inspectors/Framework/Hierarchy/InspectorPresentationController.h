#pragma once

namespace zq {

/// What the host calls when its selection changes: one operation for each thing that can be selected.
/// `isVantri` says that the selection lies in the clip-launch grid rather than in the arrangement.
class InspectorPresentationController {
public:
    virtual ~InspectorPresentationController() = default;

    virtual void showTrackInspector(bool isVantri) = 0;
    virtual void showRegionInspector(bool isVantri) = 0;
    virtual void showTakeFolderInspector(bool withTakeInspector) = 0;
    virtual void showAutomationEventInspector(bool isVantri) = 0;
    virtual void showTrackAutomationEventInspector() = 0;
    virtual void showCellInspector() = 0;
    virtual void showSceneInspector() = 0;
    virtual void showPatternInspector(bool isVantri) = 0;
    virtual void showRowInspector(bool isVantri) = 0;
    virtual void showStepInspector(bool isVantri) = 0;
    virtual void showMidiEventInspector(bool isVantri) = 0;
    virtual void showGlobalTrackEventInspector() = 0;
    /// Moves to the group level of the hierarchy that is shown, if it has one.
    virtual void showGroupInspector() = 0;
    virtual void showChordInspector(bool isVantri) = 0;
    virtual void showGlobalChordRegionInspector() = 0;
    virtual void showGlobalChordSingleHarmonyRegionInspector() = 0;
};

} // namespace zq
