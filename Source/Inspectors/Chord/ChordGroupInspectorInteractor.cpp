/*
 * Maps the chord groups' parameters to their manager once, at construction, and announces each due
 * update after the base class has run its own.
 */
#include "ZQApplication/Inspectors/Chord/ChordGroupInspectorInteractor.h"

#include "ZQApplication/Inspectors/Chord/ChordGroupMappings.h"

namespace zq {

ChordGroupInspectorInteractor::ChordGroupInspectorInteractor(
    std::shared_ptr<ZQMultiChordGroupManagerProtocol> manager,
    const std::shared_ptr<const ClockAndLengthConverter>& clockAndLengthConverter,
    NotificationCenter& notificationCenter)
    : manager_(std::move(manager)), notificationCenter_(notificationCenter) {
    mapChordGroupParameters<ChordGroupParameterID>(*this, manager_, clockAndLengthConverter,
                                                   ColorAndLoopState::alwaysPlain);
}

void ChordGroupInspectorInteractor::update() {
    if (!isUpdateDue())
        return;
    // Should the update or an observer drop the last owner, this reference still holds the object
    // until the notification is posted.
    const auto keptAlive = weak_from_this().lock();
    DefaultParameterStore::update();
    notificationCenter_.post(chordGroupInspectorDidUpdateNotification);
}

} // namespace zq
