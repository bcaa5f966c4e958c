#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Inspectors/Chord/ChordStore.h"
#include "ZQApplication/Platform/NotificationCenter.h"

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
