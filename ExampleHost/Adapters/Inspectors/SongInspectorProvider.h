#pragma once

#include "ExampleHost/Adapters/Track/SongTracks.h"
#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"
#include "ZQApplication/Inspectors/Framework/InspectorProvider.h"

namespace zq {
class InspectorHierarchyFilterChain;
class InternalInspectorFactory;
class ZQApplicationInspectorFactory;
} // namespace zq

namespace zq::example {

/// Answers the library's requests for inspectors by calling the factories with adapters over the song.
///
/// The adapters look the selection up at every call, so one inspector of a kind serves for good. The provider keeps it,
/// which lets the window keep its view as well.
class SongInspectorProvider final : public InspectorProvider {
public:
    struct Builders {
        std::shared_ptr<InspectorHierarchyFilterChain> filterChain;
        std::shared_ptr<InternalInspectorFactory> factory;
        std::shared_ptr<ZQApplicationInspectorFactory> chordFactory;
    };

    SongInspectorProvider(std::shared_ptr<SongDocument> document, SongTracks tracks,
                          std::shared_ptr<InspectorHierarchyViewModel> hierarchyViewModel);

    /// They come later because the filter chain is set up with the provider. Call it before the first show call.
    void setBuilders(Builders builders) { builders_ = std::move(builders); }

    /// A track inspector that is not part of the hierarchy, for a floating panel.
    Inspector detachedTrackInspector();

    Inspector trackInspector() override;
    Inspector regionInspector() override;
    Inspector regionDefaultValuesInspector() override;
    Inspector takeFolderInspector() override;
    Inspector takeInspector() override;
    Inspector sceneInspector() override;
    Inspector cellInspector() override;
    Inspector cellDefaultValuesInspector() override;
    Inspector regionInCellInspector() override;
    Inspector midiEventInspector() override;
    Inspector automationEventInspector() override;
    Inspector patternInspector() override;
    Inspector rowInspector() override;
    Inspector stepInspector() override;
    Inspector globalTrackEventInspector() override;
    Inspector groupInspector() override;
    Inspector chordInspector() override;
    Inspector chordGroupInspector() override;
    Inspector chordGroupSingleChordInspector() override;

private:
    Inspector kept(InspectorTag tag, const std::function<Inspector()>& build);
    /// An inspector without parameters, for a kind that the library has no builder for.
    Inspector empty(const InspectorIdentifier& identifier);
    Inspector newTrackInspector(std::shared_ptr<InspectorHierarchyViewModel> labelled);

    std::shared_ptr<SongDocument> document_;
    SongTracks tracks_;
    std::shared_ptr<InspectorHierarchyViewModel> hierarchyViewModel_;
    Builders builders_;
    std::map<InspectorTag, Inspector> kept_;
};

} // namespace zq::example
