#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"
#include "ZQApplication/MIDILearn/Panel/Recents/RecentItemHalf.h"

namespace zq {

class MIDILearnRecentItemDeviceControlView;
class MIDILearnRowLearnBorderViewModifier;

/// One row of the recents list: a header strip above the two halves of the assignment.
///
/// The halves take the clicks. The row takes the keyboard and speaks for them: Space and Return work the left half,
/// Right works the chevron, and in learn mode Left and Right choose the half to learn.
class MIDILearnRecentItemView final : public View<>, public AccessibleElement {
public:
    MIDILearnRecentItemView(std::shared_ptr<MIDILearnRecentItemViewModel> viewModel,
                            const std::shared_ptr<MIDILearnController>& midiLearnController,
                            const std::shared_ptr<MIDILearnNavigationStackController>& navigationStackController,
                            std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel);

    QAccessible::Role accessibleRole() const override { return QAccessible::ListItem; }
    std::string accessibleValue() const override;
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

private:
    void refresh() override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

    std::shared_ptr<MIDILearnRecentItemViewModel> viewModel_;
    RecentItemHalf* orvidControl_;
    MIDILearnRecentItemDeviceControlView* deviceControl_;
    MIDILearnRowLearnBorderViewModifier* border_;
    MIDILearnRecentItemViewModel::State reportedState_;
};

} // namespace zq
