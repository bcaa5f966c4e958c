/*
 * Presents the choice of stems and passes the user's decision to the view controller and the
 * service, which it shares with its creator. The submix page is not owned through a member here:
 * it is only watched, and may go away on its own.
 */
#pragma once

#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/StemSeparation/Views/StSpSheetContext.h"

#include <QPointer>

namespace zq {

/// The stem-separation sheet. Apply and Cancel both remember the choice for the next time.
class StSpMainView : public Sheet {
public:
    StSpMainView(const std::shared_ptr<StSpPresets>& presets, std::shared_ptr<StSpViewController> viewController,
                 std::shared_ptr<StSpViewModel> viewModel, std::shared_ptr<SourceSeparationService> service,
                 std::shared_ptr<const ZQColorPaletteProvider> colorProvider,
                 std::shared_ptr<const SourceSeparationTexts> texts);

    // A destroyed page makes the pointer null, and one that is hidden but still alive counts as
    // closed too, so the page can be opened again in both cases.
    bool isShowingSubmixView() const { return submixView_ && submixView_->isVisible(); }

private:
    void refresh() override;
    void didAppear() override;

    QWidget* makeForm(const std::shared_ptr<StSpPresets>& presets);
    QWidget* makeButtonBar();
    void openSubmixView();
    void apply();
    void cancel();

    StSpSheetContext sheet_;
    std::shared_ptr<SourceSeparationService> service_;
    // Null until `makeButtonBar()` has run.
    QPushButton* applyButton_ = nullptr;
    QPointer<Sheet> submixView_;
};

} // namespace zq
