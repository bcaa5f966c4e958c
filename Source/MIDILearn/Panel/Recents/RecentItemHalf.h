#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnRecentItemViewModel.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class BlinkingAnimationViewModifier;

/// What the two halves of a recents row have in common: each stands for one input of the assignment, blinks while that
/// input is being learned, and is the place to click for learning it.
class RecentItemHalf : public View<>, public AccessibleElement {
public:
    /// Opens the assignment of a selected row that has both halves. Otherwise it selects the row, and in learn mode
    /// this half of it. May destroy the row.
    void activate();
    /// Selects the row and, in learn mode, this half. May destroy the row.
    void select();

    /// What a screen reader says for it.
    virtual std::string spokenText() const = 0;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    /// While the other half is being learned, offers to learn this one instead.
    std::vector<AccessibleAction> accessibleActions() override;

protected:
    RecentItemHalf(LearningInput input, std::shared_ptr<MIDILearnRecentItemViewModel> viewModel,
                   std::shared_ptr<MIDILearnController> controller,
                   std::shared_ptr<MIDILearnNavigationStackController> navigationStackController);

    const MIDILearnRecentItemViewModel& item() const { return *viewModel_; }
    bool isBeingLearned() const;
    double blinkingOpacity() const;
    void selectAndOpen();

    virtual void clickAt(QPoint) { activate(); }

    void refresh() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LearningInput input_;
    std::shared_ptr<MIDILearnRecentItemViewModel> viewModel_;
    std::shared_ptr<MIDILearnController> controller_;
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController_;
    BlinkingAnimationViewModifier* blinking_;
    bool isPressed_ = false;
};

} // namespace zq
