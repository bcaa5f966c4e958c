#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"
#include "ZQApplication/MIDILearn/Panel/Recents/RecentItemHalf.h"

namespace zq {

/// The right half of a recents row: a badge with the assigned MIDI message and, outside learn mode, the chevron that
/// opens the assignment.
class MIDILearnRecentItemDeviceControlView final : public RecentItemHalf {
public:
    /// Without `learningStateViewModel` it takes learn mode to be off.
    MIDILearnRecentItemDeviceControlView(std::shared_ptr<MIDILearnRecentItemViewModel> viewModel,
                                         std::shared_ptr<MIDILearnController> controller,
                                         std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                                         std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel);

    std::string badgeLabel() const;
    QRectF badgeRect() const;
    /// Where a click counts as one on the chevron; empty while there is none to see.
    QRect chevronRect() const;

    /// What the chevron does, if there is one. May destroy the row.
    void drillIn();
    /// Neither this row nor any other is being learned.
    bool isInspecting() const { return !item().isLearningAnyControl() && !learnModeIsActive(); }

    std::string spokenText() const override;

private:
    bool learnModeIsActive() const { return learningStateViewModel_ && learningStateViewModel_->isLearning(); }

    void clickAt(QPoint position) override;
    void refresh() override;
    void paintEvent(QPaintEvent*) override;

    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel_;
};

} // namespace zq
