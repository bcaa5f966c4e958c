/*
 * Lays out button grids of one, two and three rows and checks that spacing falls between rows, not
 * above the first or below the last.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Chord/Views/ButtonGridView.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using enum ChordParameterID;

// Four buttons to a row: the width holds four and the spacing between them, and not five.
constexpr int fourColumns = 4 * 50 + 3 * ButtonGridView::horizontalSpacing;

TEST(ButtonGrid, RowsAreSpacedOnlyBetweenEachOther) {
    const ParameterListViewModel viewModel;
    const auto controller = std::make_shared<ChordPopoverUpdateController>(
        std::make_shared<NullParameterUpdateController>(), std::make_shared<NullParameterViewModel>(),
        std::make_shared<TextPropertyViewModel>());
    const auto bass = std::make_shared<ParameterViewModel>(0, "C");
    struct Case {
        int buttons;
        int height;
    };
    // Rows are 32 high and 10 apart: 7 buttons fill two rows, 2 * 32 + 10 = 74, and 12 fill three,
    // 3 * 32 + 2 * 10 = 116.
    for (const auto [count, height] : {Case{4, 32}, Case{7, 74}, Case{12, 116}}) {
        std::vector<ButtonGridView::ButtonModel> models;
        for (int i = 0; i < count; ++i)
            models.push_back({.id = extensionFlat5, .label = std::to_string(i), .axLabel = std::to_string(i)});
        const auto grid = shown(new ButtonGridView(models, viewModel, controller, bass, "Grid", "grid"));
        // The height depends on the width, so it is asked for at the very width that is then set.
        grid->resize(fourColumns, grid->heightForWidth(fourColumns));
        settle();
        EXPECT_EQ(grid->height(), height) << count << " buttons";
        const QWidgetList buttons = grid->findChildren<QWidget*>();
        EXPECT_EQ(buttons.first()->y(), 0);
        // QRect::bottom() is the last pixel row inside the rectangle, hence the 1.
        EXPECT_EQ(buttons.last()->geometry().bottom() + 1, height);
    }
}

} // namespace
} // namespace zq::test
