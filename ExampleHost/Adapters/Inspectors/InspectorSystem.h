#pragma once

#include "ExampleHost/Adapters/Inspectors/SectionStateFile.h"
#include "ExampleHost/Adapters/Track/SongTracks.h"
#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyGestures.h"
#include "ZQApplication/Inspectors/Framework/InspectorContainerViewModel.h"

namespace zq {
class InspectorHierarchyController;
class InspectorHierarchyFilterChain;
class InspectorPresentationControllerCallRecorder;
class InspectorSelector;
class InspectorUpdateCoordinator;
class ParameterUpdatePublisher;
} // namespace zq

namespace zq::example {

class SongInspectorProvider;

/// The host's own notification: "the song has changed, refresh what you show".
inline constexpr const char* songDidUpdateNotification = "ExampleHostSongDidUpdateNotification";

/// The library's inspector objects, wired to one song. This is the place to start when writing a host: it builds them
/// in the order they need, makes a show call for each new selection, and has the shown inspector refreshed.
class InspectorSystem {
public:
    InspectorSystem(std::shared_ptr<SongDocument> document, SongTracks tracks,
                    std::shared_ptr<ParameterUpdatePublisher> valueDisplay);
    InspectorSystem(const InspectorSystem&) = delete;

    /// What the window draws.
    const std::shared_ptr<InspectorContainerViewModel>& container() const { return container_; }
    /// Where the hierarchy bar sends its gestures.
    std::shared_ptr<InspectorHierarchyLevelController> levelController() const;
    std::shared_ptr<InspectorHierarchyPinController> pinController() const;

    /// A track inspector that is not part of the hierarchy, for a floating panel.
    Inspector detachedTrackInspector() const;

private:
    void songDidUpdate(SongChange change);
    void showInspectorForSelection();
    void showInspectorForRegions();
    void showInspectorForChords();

    std::shared_ptr<SongDocument> document_;
    std::shared_ptr<InspectorContainerViewModel> container_;
    std::shared_ptr<SongInspectorProvider> provider_;
    std::shared_ptr<InspectorHierarchyFilterChain> filterChain_;
    std::shared_ptr<InspectorSelector> selector_;
    std::shared_ptr<InspectorHierarchyController> hierarchyController_;
    std::shared_ptr<InspectorPresentationControllerCallRecorder> recorder_;
    std::shared_ptr<InspectorUpdateCoordinator> coordinator_;

    std::optional<SectionStateFile> sectionState_;
    Int groupCount_ = 0;
    Subscriptions observers_;
};

} // namespace zq::example
