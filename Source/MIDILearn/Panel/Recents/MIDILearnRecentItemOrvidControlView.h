#pragma once

#include "ZQApplication/MIDILearn/Panel/Recents/RecentItemHalf.h"

namespace zq {

/// The left half of a recents row: the glyph and name of the application's control.
class MIDILearnRecentItemOrvidControlView final : public RecentItemHalf {
public:
    MIDILearnRecentItemOrvidControlView(std::shared_ptr<MIDILearnRecentItemViewModel> viewModel,
                                        std::shared_ptr<MIDILearnController> controller,
                                        std::shared_ptr<MIDILearnNavigationStackController> navigationStackController);

    std::string spokenText() const override;

private:
    void refresh() override;
    void paintEvent(QPaintEvent*) override;
};

} // namespace zq
