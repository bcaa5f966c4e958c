#pragma once

#include "Host/ClockAndLengthConverter.h"
#include "Inspectors/Chord/ChordParameterID.h"
#include "Inspectors/Chord/ChordStore.h"
#include "Platform/NotificationCenter.h"

namespace zq {

inline constexpr auto chordGroupInspectorDidUpdateNotification = "ChordGroupInspectorDidUpdateNotification";

/// The store behind the chord-group inspector. Every update that was due ends with its notification, also while
/// updates are disabled. The notification centre must outlive it.
class ChordGroupInspectorInteractor final : public ChordStore {
public:
    ChordGroupInspectorInteractor(std::shared_ptr<ZQMultiChordGroupManagerProtocol> manager,
                                  const std::shared_ptr<const ClockAndLengthConverter>& clockAndLengthConverter,
                                  NotificationCenter& notificationCenter);

    void update() override;
    Int itemCount() const override { return manager_->count(); }

private:
    std::shared_ptr<ZQMultiChordGroupManagerProtocol> manager_;
    NotificationCenter& notificationCenter_;
};

} // namespace zq
