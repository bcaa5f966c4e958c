/*
 * Turns changing positions and lengths into one spoken text that names just the parts that differ.
 * The previous item outlives the call, so the first item of a new call is compared with the last
 * one of the call before.
 */
#include "ZQApplication/Host/AnnouncementServices.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

struct SpokenPart {
    Int ClockChangeItem::*member;
    LocalizedKey ofPosition;
    LocalizedKey ofLength;
};

// The order of the rows is the order in which the parts are spoken.
const SpokenPart spokenParts[] = {
    {&ClockChangeItem::bar, LocalizedKey{"Bar %d", "Spoken part of a position"},
     LocalizedKey{"%d Bars", "String representation of Clock with Bars"}},
    {&ClockChangeItem::beat, LocalizedKey{"Beat %d", "Spoken part of a position"},
     LocalizedKey{"%d Beats", "Spoken part of a length"}},
    {&ClockChangeItem::division, LocalizedKey{"Division %d", "Spoken part of a position"},
     LocalizedKey{"%d Divisions", "Spoken part of a length"}},
    {&ClockChangeItem::tick, LocalizedKey{"Tick %d", "Spoken part of a position"},
     LocalizedKey{"%d Ticks", "Spoken part of a length"}},
};

} // namespace

void SignificantChangeAnnouncementHelper::announce(const std::vector<SignificantChangeItem>& items) {
    std::vector<std::string> texts;
    for (const SignificantChangeItem& item : items) {
        const auto last = std::exchange(last_, item);
        for (const auto& [member, ofPosition, ofLength] : spokenParts) {
            // The first item ever, or a switch between position and length, speaks all four parts.
            if (last && last->isLength == item.isLength && (*last).*member == item.*member)
                continue;
            // With the adjustment, a length stored as bar 3 is spoken as "2 Bars".
            const Int count = saturatingSubtract(item.*member, item.isLength && item.needsLengthAdjustment ? 1 : 0);
            texts.push_back(formatted(item.isLength ? ofLength() : ofPosition(), {count}));
        }
    }
    if (!texts.empty())
        zq::announce(joined(texts, ", "));
}

} // namespace zq
