/*
 * Wraps every show call in a closure, stores it and runs it on the wrapped controller. The pin and
 * level gestures unlock the selector first and then run the stored closure again, so that the
 * hierarchy is rebuilt without the pin. Before the first show call the stored closure does
 * nothing.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorPresentationControllerCallRecorder.h"

namespace zq {

using Recorder = InspectorPresentationControllerCallRecorder;

Recorder::InspectorPresentationControllerCallRecorder(
    std::shared_ptr<InspectorPresentationController> presentationController,
    std::shared_ptr<InspectorSelector> inspectorSelector)
    : presentationController_(std::move(presentationController)), inspectorSelector_(std::move(inspectorSelector)) {}

void Recorder::toggleInspectorPin() {
    const auto selector = inspectorSelector_;
    // Locking leaves the hierarchy as it is, so there is nothing to replay.
    if (!selector->isHierarchyLocked())
        return selector->lockHierarchy();
    // Must come before the replay, because the hierarchy controller reads the pin from the
    // selector while it builds the levels.
    selector->unlockHierarchy();
    replay();
    selector->updateIfNeeded();
}

void Recorder::selectHierarchy(Int level) {
    const auto selector = inspectorSelector_;
    // Picking the level that is already selected changes nothing, and a pin stays in place.
    if (selector->selectedLevel() == level)
        return;
    // The pin may have inserted a level that the replay takes out again, so the index alone could name another kind.
    const Inspector* clicked = elementAt(selector->inspectors(), level);
    const InspectorTag clickedKind = clicked ? clicked->tag() : InspectorTag::unknown;
    selector->unlockHierarchy();
    replay();
    // Say a pinned midiEvent made the levels track, region, regionDefaultValues, chord, and the
    // user picks chord at index 3. The replay gives track, region, chord, where chord is at index
    // 2. The old index serves only when the kind is no longer there.
    selector->selectLevel(levelOf(selector->inspectors(), clickedKind).value_or(level));
    selector->updateIfNeeded();
}

void Recorder::oneLevelUp() {
    // Moves from level 2 to level 1, for example. From level 0 it asks for -1 and leaves the
    // bounds to the selector.
    inspectorSelector_->selectLevel(saturatingSubtract(inspectorSelector_->selectedLevel(), 1));
}

void Recorder::showTrackInspector(bool isVantri) {
    // Arguments are captured by value here and in the calls below, because the closure may run
    // again long after this call has returned.
    record([=](auto& controller) { controller.showTrackInspector(isVantri); });
}

void Recorder::showRegionInspector(bool isVantri) {
    record([=](auto& controller) { controller.showRegionInspector(isVantri); });
}

void Recorder::showTakeFolderInspector(bool withTakeInspector) {
    record([=](auto& controller) { controller.showTakeFolderInspector(withTakeInspector); });
}

void Recorder::showAutomationEventInspector(bool isVantri) {
    record([=](auto& controller) { controller.showAutomationEventInspector(isVantri); });
}

void Recorder::showTrackAutomationEventInspector() {
    record([](auto& controller) { controller.showTrackAutomationEventInspector(); });
}

void Recorder::showCellInspector() {
    record([](auto& controller) { controller.showCellInspector(); });
}

void Recorder::showSceneInspector() {
    record([](auto& controller) { controller.showSceneInspector(); });
}

void Recorder::showPatternInspector(bool isVantri) {
    record([=](auto& controller) { controller.showPatternInspector(isVantri); });
}

void Recorder::showRowInspector(bool isVantri) {
    record([=](auto& controller) { controller.showRowInspector(isVantri); });
}

void Recorder::showStepInspector(bool isVantri) {
    record([=](auto& controller) { controller.showStepInspector(isVantri); });
}

void Recorder::showMidiEventInspector(bool isVantri) {
    record([=](auto& controller) { controller.showMidiEventInspector(isVantri); });
}

void Recorder::showGlobalTrackEventInspector() {
    record([](auto& controller) { controller.showGlobalTrackEventInspector(); });
}

void Recorder::showGroupInspector() {
    record([](auto& controller) { controller.showGroupInspector(); });
}

void Recorder::showChordInspector(bool isVantri) {
    record([=](auto& controller) { controller.showChordInspector(isVantri); });
}

void Recorder::showGlobalChordRegionInspector() {
    record([](auto& controller) { controller.showGlobalChordRegionInspector(); });
}

void Recorder::showGlobalChordSingleHarmonyRegionInspector() {
    record([](auto& controller) { controller.showGlobalChordSingleHarmonyRegionInspector(); });
}

void Recorder::record(Call call) {
    // Stored before it runs, so a show call nested inside it is recorded later and remains the one
    // to replay.
    recordedCall_ = std::move(call);
    replay();
}

void Recorder::replay() const {
    // The host may make another show call from inside this one.
    const Call call = recordedCall_;
    // A local owner keeps the controller alive until the call returns, as the copied closure does
    // for the code that is running.
    const auto controller = presentationController_;
    call(*controller);
}

} // namespace zq
