/*
 * Refreshes the track inspector's parameters from the host and supplies the conditions that its
 * rows depend on. `update()` does nothing unless an update is due; otherwise it takes over the
 * track type, corrects the delay mapping, marks the menus and only then lets the base store
 * update. Some conditions use the stored track type, others ask the host at the moment they are
 * evaluated.
 */
#include "ZQApplication/Inspectors/Track/TrackInspectorInteractor.h"

namespace zq {

TrackInspectorInteractor::TrackInspectorInteractor(
    std::shared_ptr<ZQMultiTrackInspectorManagerInterface> multiTrackManager,
    std::shared_ptr<const MIDIToHostMenuController> midiToHostMenuController,
    std::shared_ptr<const MIDIToHostRecordingModeMenuController> midiToHostRecordingModeMenuController,
    TrackInspectorMenuEnumerators menuEnumerators)
    : multiTrackManager_(std::move(multiTrackManager)),
      menus_(multiTrackManager_, std::move(midiToHostMenuController), std::move(midiToHostRecordingModeMenuController),
             std::move(menuEnumerators)) {
    // Runs in the body because the mappings need the manager and the menus to be constructed
    // already.
    setup();
}

void TrackInspectorInteractor::update() {
    if (!isUpdateDue())
        return;

    trackType_ = multiTrackManager_->type();
    // Another selection or an undo can change the unit of the delay, too.
    if (hostDelaysInMilliseconds() != mapsDelayInMilliseconds_)
        setupDelayParameter();

    using enum TrackParameterID;
    // These menus are marked before the base update so that it can pick up their new items.
    for (const TrackParameterID id : {externalMidiOutPort, externalMidiOutChannel, ondraTimeMode, defaultRegionType})
        setMenuItemsNeedUpdate(id);
    DefaultParameterStore::update();
}

void TrackInspectorInteractor::refreshMIDIInPortMenu() {
    setMenuItemsNeedUpdate(TrackParameterID::midiInPort);
    // Without this, `update()` could return at its first check and the new ports would not appear.
    setNeedsUpdate();
    update();
}

// The returned query captures `this` and reads the type when it is called, so it follows later
// updates but must not outlive the interactor.
Query TrackInspectorInteractor::whenTypeIs(TTrackInspectorTrackType type) const {
    return [this, type] { return trackType_ == type; };
}

Query TrackInspectorInteractor::whenPlayingMidi() const {
    return [this] { return playsMidi(trackType_); };
}

Query TrackInspectorInteractor::whenAlgorithmIs(TStretchTrackMode mode) const {
    return [this, mode] { return multiTrackManager_->ondraMode() == mode; };
}

// Tests the type first, so the host is asked about stretching only for audio tracks.
bool TrackInspectorInteractor::isStretching() const {
    return trackType_ == TTrackInspectorTrackType::audio && multiTrackManager_->alternativeOndraControlOnOff();
}

bool TrackInspectorInteractor::isPitchModeChosenByHand() const {
    return multiTrackManager_->alternativeOndraControlMode() == TStretchTrackMode::pitch &&
           !multiTrackManager_->alternativeOndraControlIsAutomatic();
}

// Any mode other than ticks counts as milliseconds.
bool TrackInspectorInteractor::hostDelaysInMilliseconds() const {
    return multiTrackManager_->delayMode() != ZQTrackDelayMode::ticks;
}

} // namespace zq
