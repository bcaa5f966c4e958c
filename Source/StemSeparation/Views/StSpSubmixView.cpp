/*
 * Shows a page on which the unselected stems are ticked into or out of the submix. The page itself
 * is a fixed frame with a Done button, while the content view inside observes the view model and
 * replaces its rows when the stems on offer change. Closing is left to the callback that the
 * opener passes in.
 */
#include "ZQApplication/StemSeparation/Views/StSpSubmixView.h"

#include "ZQApplication/StemSeparation/Views/StSpStemView.h"

#include <QPushButton>

namespace zq {

namespace {
constexpr int pageWidth = 320;
}

StSpSubmixView::StSpSubmixView(const StSpSheetContext& sheet, std::function<void()> closeSubmixView)
    : Sheet(sheet.texts->submix(), {pageWidth, 0}) {
    QPushButton* done = makeButton(sheet.texts->done(), std::move(closeSubmixView));
    auto* header = new Label(sheet.texts->submix(), {.font = Font::body().weighted(QFont::Bold)});
    setLayout(vStackLayout(
        {formSection({new StSpSubmixFormContentView(sheet)}, {.header = header}), hStack({spacer(), done})},
        {.spacing = StSpUIElements::sheetMargin, .padding = StSpUIElements::sheetMargin}));
    done->setDefault(true);
    // Done is both the default and the cancel button, so confirming and dismissing the page run
    // the same callback. Ticks take effect at once, and there is nothing to undo.
    setCancelButton(done);
    zqAccessibilityIdentifier(*this, "separateStems/submix", true, IdentifierScope::container);
}

StSpSubmixFormContentView::StSpSubmixFormContentView(StSpSheetContext sheet) : sheet_(std::move(sheet)) {
    observe(*sheet_.viewModel);
    // Built at once, so that the rows come before Done in the focus order.
    StSpSubmixFormContentView::refresh();
}

void StSpSubmixFormContentView::refresh() {
    // The lists compare by pointer, which works because the model hands out the same stem objects
    // each time. Ticking a stem here leaves the list equal, so the rows and the focus in them
    // survive.
    if (StSpStems stems = sheet_.viewModel->unselectedStems(); stems != shownStems_) {
        shownStems_ = std::move(stems);
        std::vector<QWidget*> rows;
        for (const auto& stem : shownStems_)
            rows.push_back(new StSpStemInSubmixView(sheet_, stem));
        setRows(rows);
    }
    RowGroup::refresh();
}

} // namespace zq
