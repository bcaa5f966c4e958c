#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/View.h"

class QScrollArea;

namespace zq {

class MIDILearnRecentListContentView;

/// The scrolling list of recent items. Each time it comes on screen it asks the engine for fresh rows.
class MIDILearnRecentsListView final : public View<> {
public:
    MIDILearnRecentsListView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                             std::shared_ptr<MIDILearnController> midiLearnController,
                             std::shared_ptr<MIDILearnPanelResizer> panelResizer,
                             std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                             std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                             std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel);

    /// A new page for an id on the navigation path; null without `makeAssignmentDetailsViewAction` in the environment.
    QWidget* makeDestination(const Uuid& id) const;

private:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

    void scrollTo(const Uuid& id);

    std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    std::shared_ptr<MIDILearnController> midiLearnController_;
    std::shared_ptr<MIDILearnPanelResizer> panelResizer_;
    std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel_;
    MIDILearnRecentListContentView* content_;
    QScrollArea* scrollArea_;
    Int handledScrollTrigger_;
    AnimatedValue scrollOffset_;
};

} // namespace zq
