#pragma once

#include "ZQApplication/Platform/Announcements.h"
#include "ZQApplication/Platform/Numeric.h"

#include <optional>

namespace zq {

/// Has a text spoken by the screen reader.
class AccessibilityAnnouncementService {
public:
    virtual ~AccessibilityAnnouncementService() = default;

    virtual void announce(const std::string& text) = 0;
};

class AccessibilityAnnouncementServiceNullObject final : public AccessibilityAnnouncementService {
public:
    void announce(const std::string&) override {}
};

/// A position or length that is being changed.
struct ClockChangeItem {
    Int bar = 0;
    Int beat = 0;
    Int division = 0;
    Int tick = 0;
    bool isLength = false;
    /// Whether the parts of this length count from 1, as those of a position do.
    bool needsLengthAdjustment = false;

    bool operator==(const ClockChangeItem&) const = default;
};

using SignificantChangeItem = ClockChangeItem;

/// Speaks a value that is changing quickly, and leaves out what the listener knows already.
class SignificantChangeAnnouncementService {
public:
    virtual ~SignificantChangeAnnouncementService() = default;

    virtual void announce(const std::vector<SignificantChangeItem>& items) = 0;
};

/// Speaks the parts that differ from the item before, through `zq::announce`.
class SignificantChangeAnnouncementHelper final : public SignificantChangeAnnouncementService {
public:
    void announce(const std::vector<SignificantChangeItem>& items) override;

private:
    std::optional<SignificantChangeItem> last_;
};

} // namespace zq
