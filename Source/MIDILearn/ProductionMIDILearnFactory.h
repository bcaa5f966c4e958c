#pragma once

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceFactory.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentInteractorMessageCollectorDelegate.h"
#include "ZQApplication/MIDILearn/MIDILearnFactory.h"
#include "ZQApplication/Platform/Publisher.h"

namespace zq {

/// Puts the engine and the views of a panel together. A panel owns all that it needs, so it may outlive the factory.
class ProductionMIDILearnFactory final : public MIDILearnFactory {
public:
    /// Only `controlSurfaceFactory` is required.
    struct Context {
        std::shared_ptr<CSControlSurfaceFactory> controlSurfaceFactory;

        std::function<void(const TouchedParamID&)> didSelectRecentListItem{};
        std::function<void(bool isLearning)> isLearningDidChange{};
        std::function<void(const std::vector<TouchedParamID>&)> assignmentListDidChange{};
        /// Told of each Edit Assignment page that opens.
        std::function<void(std::weak_ptr<MIDILearnAssignmentInteractorMessageCollectorDelegate>)>
            setMIDILearnAssignmentInteractorMessageCollectorDelegate{};
        /// Told of each new panel's controller.
        std::function<void(std::weak_ptr<MIDILearnController>)> setMIDILearnRecentItemListUpdaterDelegate{};

        /// Its values are not read.
        Publisher<std::int32_t> trackDidChangePublisher{};
        /// Has the panel post `midiLearnAssignmentDidUpdateNotification`.
        bool sendDebugInfo = false;
        /// How high the panel may grow, at first and later on.
        double initialAvailableHeight = 1000;
        Publisher<double> availableHeightPublisher{};
        /// The list is refreshed no more often than this.
        Duration panelUpdateDebounceTime{50};
    };

    explicit ProductionMIDILearnFactory(Context context);

    std::shared_ptr<MIDILearnController> controller() const override { return controller_.lock(); }
    QWidget* midiLearnPanelView(std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> navigationBarUpdateTrigger,
                                std::function<void()> dismissAction = {}) override;

private:
    struct Shared;

    /// Also held by each panel, which builds its pages from it.
    std::shared_ptr<Shared> shared_;
    std::weak_ptr<MIDILearnController> controller_;
};

} // namespace zq
