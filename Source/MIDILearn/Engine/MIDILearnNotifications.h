#pragma once

#include "ZQApplication/Platform/NotificationCenter.h"
#include "ZQApplication/Platform/Uuid.h"

namespace zq {

/// Posted after each selection and each update of an edited assignment, if the panel was built with `sendDebugInfo`.
inline constexpr std::string_view midiLearnAssignmentDidUpdateNotification = "MIDILearnAssignmentDidUpdate";
/// Its user info holds the item's `Uuid` under this key.
inline constexpr const char* recentItemIdKey = "recentItemId";

inline void postAssignmentDidUpdate(const Uuid& recentItemId) {
    NotificationCenter::defaultCenter().post(midiLearnAssignmentDidUpdateNotification,
                                             {{recentItemIdKey, recentItemId}});
}

} // namespace zq
