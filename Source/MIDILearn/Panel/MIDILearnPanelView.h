#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"

namespace zq {

class MIDILearnRootView;

/// The whole MIDI-learn panel: the recents list, and above it one Edit Assignment page for each id on the navigation
/// path. It sets its own size. The factory builds it and puts `makeAssignmentDetailsViewAction` into its environment.
class MIDILearnPanelView final : public View<> {
public:
    /// `dismissAction`, which may be empty, is run by the close button. `height` holds until the panel is shown.
    MIDILearnPanelView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                       std::shared_ptr<MIDILearnController> midiLearnController,
                       std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                       std::shared_ptr<MIDILearnPanelResizer> panelResizer,
                       std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                       std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                       std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> navigationBarUpdateTrigger,
                       std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel,
                       std::function<void()> dismissAction, double height = 0);

private:
    /// A page that stands for an id on the path. Its sub-pages lie above it in the stack and are not on the path.
    struct PathPage {
        Uuid id;
        std::size_t depth;
    };

    void refresh() override;
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;

    void applySize();
    void followPath();
    void shortenPath();
    void didReturnToList();

    std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    std::shared_ptr<MIDILearnController> midiLearnController_;
    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel_;
    std::shared_ptr<MIDILearnPanelResizer> panelResizer_;
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController_;
    MIDILearnRootView* rootView_;
    NavigationStack* stack_;
    std::vector<PathPage> pathPages_;
    bool hasLeftList_ = false;
    AnimatedValue height_;
};

/// A navigation stack with a path of its own, in which a window hosts the panel.
class PanelNavigationStack final : public NavigationStack {
public:
    explicit PanelNavigationStack(QWidget* content) : NavigationStack(content) {}
};

} // namespace zq
