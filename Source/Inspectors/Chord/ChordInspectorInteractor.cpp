/*
 * Keeps the chord parameters in step with the harmony manager. The constructor registers the
 * mappings, whose queries read the manager directly or the values cached here, such as the
 * chord-is-set flag and the option table. A due update refreshes these before the base class runs
 * its own. `chordsDidChange` marks the store, updates it at once and then posts the notification,
 * whether or not the update was due.
 */
#include "ZQApplication/Inspectors/Chord/ChordInspectorInteractor.h"

#include "ZQApplication/Platform/Bundle.h"

#include <random>

namespace zq {

namespace {

constexpr Int updateCountLimit = 10000;

// Both ends are included, so 10000 itself can be drawn. The next update then gives 10001 % 10000 =
// 1, while 9999 is followed by 0.
Int randomUpdateCount() {
    static std::minstd_rand generator(std::random_device{}());
    return std::uniform_int_distribution<Int>(0, updateCountLimit)(generator);
}

} // namespace

ChordInspectorInteractor::ChordInspectorInteractor(
    std::shared_ptr<ZQMultiHarmonyManager> multiHarmonyManager,
    std::shared_ptr<ZQMultiChordGroupManagerProtocol> multiChordGroupManager,
    std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter, NotificationCenter& notificationCenter)
    : multiHarmonyManager_(std::move(multiHarmonyManager)),
      multiChordGroupManager_(std::move(multiChordGroupManager)),
      clockAndLengthConverter_(std::move(clockAndLengthConverter)),
      notificationCenter_(notificationCenter),
      updateCount_(randomUpdateCount()) {
    const Creator map(*this, multiHarmonyManager_, {{multiHarmonyManager_}});
    mapChordParameters(map);
    mapChordTypeParameters(map);
    mapExtensionParameters(map);
    if (multiChordGroupManager_)
        mapGroupParameters();
    else
        mapGroupParametersWithoutGroupManager(map);
    // Comes last, so that a message from the host finds the mappings in place.
    multiHarmonyManager_->setDelegate(this);
}

ChordInspectorInteractor::~ChordInspectorInteractor() {
    // Another object may have become the delegate in the meantime and must not be cut off. Letting
    // go before the stop also keeps whatever it sets off from reaching this object through the
    // delegate.
    if (multiHarmonyManager_->delegate() == this)
        multiHarmonyManager_->setDelegate(nullptr);
    stopMidiInput();
}

void ChordInspectorInteractor::update() {
    if (!isUpdateDue())
        return;
    // The flag and the options must be fresh before the base update, as the visibility and option
    // queries read them.
    chordIsSet_ = multiHarmonyManager_->rootNote() != KeyEnhValue::noChordForce;
    for (const auto menu : {ChordParameterID::rootNote, ChordParameterID::bassNote, ChordParameterID::scale})
        setMenuItemsNeedUpdate(menu);
    refreshOptions();
    updateCount_ = (updateCount_ + 1) % updateCountLimit;
    DefaultParameterStore::update();
}

// A hidden inspector that went on updating would overwrite the hierarchy bar's label.
void ChordInspectorInteractor::disableUpdates() {
    DefaultParameterStore::disableUpdates();
    stopMidiInput();
}

void ChordInspectorInteractor::chordsDidChange() {
    const auto keptAlive = weak_from_this().lock();
    setNeedsUpdate();
    update();
    notificationCenter_.post(chordInspectorDidUpdateNotification);
}

Int ChordInspectorInteractor::itemCount() const {
    return multiChordGroupManager_ ? multiChordGroupManager_->count() : multiHarmonyManager_->count();
}

std::string ChordInspectorInteractor::midiInputActionLabel() const {
    return multiHarmonyManager_->useMidiInput()
               ? localized("Cancel", "Cancel label for Use MIDI Input button in Chord Inspector View")
               : localized("Use MIDI Input", "Use MIDI Input label in Chord Inspector View");
}

// Starting from an empty table lets an option that is no longer reported fall back to the default
// in `statusOf`.
void ChordInspectorInteractor::refreshOptions() {
    optionsWithStatus_.clear();
    multiHarmonyManager_->options(
        [this](TDialogChordOptionWithStatus option) { optionsWithStatus_[option.Element] = option; });
}

TDialogChordOptionWithStatus ChordInspectorInteractor::statusOf(TDialogChordOption option) const {
    const auto found = optionsWithStatus_.find(option);
    return found == optionsWithStatus_.end() ? TDialogChordOptionWithStatus{option} : found->second;
}

Query ChordInspectorInteractor::whileChordIsSet() const {
    return [this] { return chordIsSet_; };
}

void ChordInspectorInteractor::stopMidiInput() {
    // The local copy keeps the manager alive through the call, even if stopping leads to the end
    // of this object.
    if (const auto manager = multiHarmonyManager_; manager->useMidiInput())
        manager->stopUseMidiInput();
}

} // namespace zq
