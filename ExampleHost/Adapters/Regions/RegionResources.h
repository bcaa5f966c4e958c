#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Region/MultiRegionManagerResources.h"

namespace zq::example {

/// Which regions of the song an inspector edits.
enum class RegionScope {
    /// The selected regions, take folders included.
    selection,
    take,
    /// Those for audio or for MIDI, as the selected track has it.
    defaults,
    /// The region inside each selected cell.
    inCells,
};

/// All that one region inspector needs, with a message collector of its own.
MultiRegionManagerResources regionResources(const std::shared_ptr<SongDocument>& document, RegionScope scope);

/// As in "3 Regions".
std::string nameForMultipleRegions(std::int32_t count);

} // namespace zq::example
