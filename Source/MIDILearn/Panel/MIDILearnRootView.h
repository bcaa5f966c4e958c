/*
 * Declares the root page, which builds its three child widgets once and then updates them from the
 * observed view model. The panel view places it at the bottom of its navigation stack and reaches
 * through it to the list.
 */
#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class MIDILearnButtonView;
class MIDILearnPanelResizeHandleView;
class MIDILearnRecentsListView;

/// The panel's first page: the recents list, the learn button and the resize handle.
class MIDILearnRootView final : public View<>, public AccessibleElement {
public:
    MIDILearnRootView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                      const std::shared_ptr<MIDILearnController>& midiLearnController,
                      std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                      const std::shared_ptr<MIDILearnPanelResizer>& panelResizer,
                      std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                      std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                      std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel);

    // The panel calls makeDestination() on this list to build the page for each new id on the
    // navigation path.
    MIDILearnRecentsListView& list() const { return *list_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    bool combinesChildren() const override { return false; }

private:
    void refresh() override;
    void showEvent(QShowEvent*) override;

    std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    // The layout makes these three widgets children of this view, and Qt deletes them with it, so
    // they are held as plain pointers.
    MIDILearnRecentsListView* list_;
    MIDILearnButtonView* learnButton_;
    MIDILearnPanelResizeHandleView* resizeHandle_;
};

} // namespace zq
