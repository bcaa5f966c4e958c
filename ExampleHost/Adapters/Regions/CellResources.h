#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Cell/MultiClipManagerResources.h"

namespace zq::example {

/// Which cells of the song an inspector edits.
enum class CellScope {
    /// The selected cells, or the defaults while there are none.
    selection,
    /// Those for audio or for MIDI, as the selected track has it.
    defaults,
};

/// All that one cell inspector needs, with a message collector of its own.
MultiClipManagerResources cellResources(const std::shared_ptr<SongDocument>& document, CellScope scope);

/// Posts the clip grid's notification for each change of `document`, until the subscription ends.
Subscription postClipGridNotifications(SongDocument& document);

} // namespace zq::example
