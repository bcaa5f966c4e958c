/*
 * Feeds a panel resizer with row counts, drags, available heights and timed requests, and checks
 * the height it leaves in the size view model. The tests share that view model, the transition
 * view model and the height signal with the resizer, so each drives one side and reads the result
 * through height().
 */
#include "Support/ManualQueue.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using namespace std::chrono_literals;

struct PanelResizer : testing::Test {
    ManualQueue queue;
    Signal<double> availableHeight;
    std::shared_ptr<MIDILearnPanelSizeViewModel> size = std::make_shared<MIDILearnPanelSizeViewModel>();
    std::shared_ptr<MIDILearnNavigationStackTransitionViewModel> transition =
        std::make_shared<MIDILearnNavigationStackTransitionViewModel>();
    MIDILearnPanelResizer resizer{size, transition, availableHeight, 1000};

    double height() const { return size->panelSize().height; }
};

TEST_F(PanelResizer, FollowsUpToFourRows) {
    for (const auto& [rows, expected] :
         {std::pair{2, 268}, {3, 341}, {4, 414}, {7, 414}, {1, 185}, {3, 341}, {0, 185}}) {
        resizer.updatePanelHeight(rows);
        EXPECT_EQ(height(), expected) << rows;
        EXPECT_EQ(size->showResizeHandle(), rows > 1) << rows;
    }
    // The zero-row call showed 185 but left the last request at the 341 of the three-row call
    // before it.
    EXPECT_EQ(resizer.lastRequestedHeight(), 341);
}

TEST_F(PanelResizer, APanelThatTheUserSizedOnlyShrinks) {
    resizer.updatePanelHeight(3);
    // 341 - 41 gives 300. The 414 of four rows must not enlarge that, while the 268 of two rows
    // undercuts it and ends the manual state.
    resizer.resize(-41, 3);
    resizer.updatePanelHeight(4);
    EXPECT_EQ(height(), 300);

    resizer.updatePanelHeight(2);
    EXPECT_EQ(height(), 268);
    EXPECT_FALSE(size->sizeWasManuallyChanged());
}

TEST_F(PanelResizer, DraggingToTheContentHeightIsManualOnlyBeyondFourRows) {
    resizer.resize(900, 4);
    EXPECT_EQ(height(), 414);
    EXPECT_FALSE(size->sizeWasManuallyChanged());
    resizer.resize(900, 6);
    // Six rows need 414 + 2 * 73 = 560, so the drag stops there.
    EXPECT_EQ(height(), 560);
    EXPECT_TRUE(size->sizeWasManuallyChanged());
    resizer.resize(-900, 6);
    EXPECT_EQ(height(), 235.5);
}

TEST_F(PanelResizer, GrowsBackWhenThereIsRoomAgain) {
    availableHeight.send(300);
    resizer.updatePanelHeight(4);
    EXPECT_EQ(height(), 300);
    availableHeight.send(250);
    // The cut to 250 must not replace the wish for 414.
    availableHeight.send(500);
    EXPECT_EQ(height(), 414);
}

TEST_F(PanelResizer, ALateRequestWaitsForATransition) {
    resizer.setPanelHeight(200);
    queue.advance(274ms);
    resizer.requestPanelHeight(300);
    EXPECT_EQ(height(), 300);

    // At 274 ms a request still applied at once; after 275 ms it is held until the transition
    // reports its end.
    queue.advance(275ms);
    resizer.requestPanelHeight(400);
    EXPECT_EQ(height(), 300);
    transition->transitionDidFinishToggle = true;
    EXPECT_EQ(height(), 400);
}

} // namespace
} // namespace zq::test
