#pragma once

#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnRecentItemViewModel.h"

namespace zq {

/// Turns the host's recent items into rows. The row of an item that is among `existing` is updated and used again.
struct RecentItemPresenter {
    MIDILearnRecentItems makeRecentItems(const std::vector<std::shared_ptr<CSLearnItem>>& items,
                                         const MIDILearnRecentItems& existing) const;
    std::shared_ptr<MIDILearnRecentItemViewModel> makeRecentItem(const CSLearnItem& item,
                                                                 const MIDILearnRecentItems& existing) const;
    /// A row keeps its glyph when the host can no longer tell what its parameter is.
    MIDILearnRecentItemViewModel::Glyph glyph(const CSLearnItem& item, const MIDILearnRecentItems& existing) const;
};

/// The row with `id`, or null.
std::shared_ptr<MIDILearnRecentItemViewModel> findRecentItem(const MIDILearnRecentItems& rows, const Uuid& id);

} // namespace zq
