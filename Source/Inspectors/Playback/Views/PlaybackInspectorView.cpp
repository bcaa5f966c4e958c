#include "ZQApplication/Inspectors/Playback/Views/PlaybackInspectorView.h"

#include "ZQApplication/PropertyViews/Form.h"

namespace zq {
namespace {

// An empty form section ends the column, as it does in the track inspector.
std::vector<QWidget*> withFooter(std::vector<QWidget*> sections) {
    sections.push_back(formSection({}));
    return sections;
}

} // namespace

PlaybackInspectorView::PlaybackInspectorView(InspectorTag viewIdentifier,
                                             std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                                             const std::string& accessibilityIdentifier, std::vector<QWidget*> sections)
    : CollapsibleSectionsList(std::move(scrollViewModel), accessibilityIdentifier, withFooter(std::move(sections))),
      viewIdentifier_(viewIdentifier) {}

} // namespace zq
