#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorTag.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionsList.h"

#include <string>
#include <vector>

namespace zq {

/// The pane of a region or cell inspector: its sections, top to bottom, in a scrolling column, built for one kind.
class PlaybackInspectorView : public CollapsibleSectionsList {
public:
    /// The kind that it was built for. Another kind needs a view of its own.
    InspectorTag viewIdentifier() const { return viewIdentifier_; }

protected:
    PlaybackInspectorView(InspectorTag viewIdentifier,
                          std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                          const std::string& accessibilityIdentifier, std::vector<QWidget*> sections);

private:
    InspectorTag viewIdentifier_;
};

} // namespace zq
