/*
 * Turns a parameter set into a short text of raw value ranges, so that expectations can be
 * compared as one string.
 */
#pragma once

#include "ZQApplication/Inspectors/Playback/ParameterSet.h"
#include "ZQApplication/Platform/Cases.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::test {

/// The raw values in a set, written like "0-4 6 8-9".
template <CaseIterable ID>
std::string rangesOf(ParameterSet<ID> set) {
    const auto has = [set](Int raw) { return set.contains(static_cast<ID>(raw)); };
    std::vector<std::string> ranges;
    for (const ID id : allCases<ID>()) {
        const Int raw = rawValue(id);
        // A value without a predecessor opens a range, one without a successor closes it, and
        // those between add nothing. For 0 to 4 and 6, 0 opens, 4 makes it "0-4" and 6 stands
        // alone. Cases must come in ascending order, since closing extends the last entry.
        if (has(raw) && !has(raw - 1))
            ranges.push_back(std::to_string(raw));
        else if (has(raw) && !has(raw + 1))
            ranges.back() += "-" + std::to_string(raw);
    }
    return joined(ranges, " ");
}

} // namespace zq::test
