#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"

#include <optional>

namespace zq {

/// Owns the panel's height: it follows the number of rows, up to four, until the user drags the handle, and it stays
/// within the height that is available.
class MIDILearnPanelResizer {
public:
    MIDILearnPanelResizer(
        std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
        const std::shared_ptr<MIDILearnNavigationStackTransitionViewModel>& navigationTransitionViewModel,
        const Publisher<double>& availableHeightPublisher, double initialAvailableHeight);
    MIDILearnPanelResizer(const MIDILearnPanelResizer&) = delete;
    MIDILearnPanelResizer& operator=(const MIDILearnPanelResizer&) = delete;

    /// Fits the panel to its rows. One that the user has sized only ever shrinks.
    void updatePanelHeight(Int itemCount, bool animated = false);

    /// `dragTranslation` is measured from the handle, which moves with the panel's bottom edge; down is positive.
    void resize(double dragTranslation, Int itemCount);

    void setPanelHeight(double height);

    /// Applies the height if the panel is still moving from its last change. Otherwise the height waits for the end of
    /// a navigation transition or a change of the available height.
    void requestPanelHeight(double height);

    const std::shared_ptr<MIDILearnPanelSizeViewModel>& panelSizeViewModel() const { return panelSizeViewModel_; }

    /// The height last asked for, before the available height capped it.
    double lastRequestedHeight() const { return lastRequestedHeight_; }

private:
    double currentHeight() const { return panelSizeViewModel_->panelSize().height; }
    void writeHeight(double height);
    void setAvailableHeight(double height);
    void applyRequestedHeight();

    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel_;
    double availableHeight_;
    double lastRequestedHeight_;
    std::optional<Duration> lastPanelHeightUpdate_;
    /// Requests are applied only while this is set.
    bool didFinishNavigationTransition_ = false;
    Subscription availableHeightSubscription_;
    Subscription navigationTransitionSubscription_;
    Subscription animationCompletion_;
};

} // namespace zq
