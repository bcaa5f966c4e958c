/*
 * Builds the stem-separation sheet and ties its buttons to the controller and the service. The
 * form holds the preset menu, a row for each stem and the submix row, which opens a page of its
 * own. The views share one context, so a change in the view model reaches whichever of them
 * observe it. The service is started when the sheet appears; after that the sheet ends through
 * `apply()` or `cancel()`.
 */
#include "ZQApplication/StemSeparation/Views/StSpMainView.h"

#include "ZQApplication/Host/ZQQuickHelpService.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/StemSeparation/Views/EqualWidthHStack.h"
#include "ZQApplication/StemSeparation/Views/StSpPresetMenu.h"
#include "ZQApplication/StemSeparation/Views/StSpStemView.h"
#include "ZQApplication/StemSeparation/Views/StSpSubmixView.h"

#include <QPushButton>

namespace zq {

using namespace StSpUIElements;

namespace {
constexpr auto helpAnchor = "stems.dialog";
}

StSpMainView::StSpMainView(const std::shared_ptr<StSpPresets>& presets,
                           std::shared_ptr<StSpViewController> viewController, std::shared_ptr<StSpViewModel> viewModel,
                           std::shared_ptr<SourceSeparationService> service,
                           std::shared_ptr<const ZQColorPaletteProvider> colorProvider,
                           std::shared_ptr<const SourceSeparationTexts> texts)
    : Sheet(texts->featureName(), {sheetWidth, sheetMinHeight}),
      sheet_{std::move(viewController), std::move(viewModel), std::move(texts), std::move(colorProvider)},
      service_(std::move(service)) {
    // `makeButtonBar()` sets `applyButton_`, which the next line and `refresh()` dereference, so
    // the layout has to be built before the button is used and before observing starts.
    setLayout(vStackLayout({makeForm(presets), makeButtonBar()}, {.spacing = 0}));
    applyButton_->setDefault(true);
    setEnvironment(*this, maximumTextScale, largestTextScale);
    zqAccessibilityIdentifier(*this, "separateStems", true, IdentifierScope::container);
    observe(*sheet_.viewModel);
}

QWidget* StSpMainView::makeForm(const std::shared_ptr<StSpPresets>& presets) {
    const SourceSeparationTexts& texts = *sheet_.texts;
    auto* title = new Label(texts.featureName(), {.font = Font::title3().weighted(QFont::Bold)});
    auto* menu = new StSpPresetMenu(presets, sheet_.viewController, sheet_.texts);
    // A click on the label focuses the menu.
    auto* menuLabel = new Label(texts.preset());
    menuLabel->setBuddy(menu);
    // With large text the longest preset would crowd out the label; the menu gives way instead.
    menuLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    QWidget* presetRow = hStack({menuLabel, spacer(), menu}, {.padding = {0, 6}});

    std::vector<QWidget*> stemRows;
    // The rows follow the order of the view model, from vocals to other. Each shares its stem
    // object with the model.
    for (const auto& stem : sheet_.viewModel->stems)
        stemRows.push_back(new StSpStemView(sheet_, stem));

    auto* explanation =
        new Label(texts.submixExplanation(), {.font = Font::subheadline(), .color = Color::secondary(), .wraps = true});
    explanation->setContentsMargins(0, 8, 0, 8);

    return form(
        {
            formSection({presetRow}, {.header = vStack({title, gap(18)}, {.spacing = 0})}),
            formSection(stemRows),
            formSection({explanation, new StSpSubmixEntryView(sheet_, [this] { openSubmixView(); })}),
        },
        {.spacing = formSectionSpacing, .padding = sheetMargin});
}

QWidget* StSpMainView::makeButtonBar() {
    QPushButton* cancelButton = makeButton(sheet_.texts->cancel(), [this] { cancel(); });
    setCancelButton(cancelButton);
    applyButton_ = makeButton(sheet_.texts->apply(), [this] { apply(); });
    zqAccessibilityIdentifier(*applyButton_, "applyButton");
    quickHelpID(*applyButton_, "STS_001_SplitButton");

    // Without a help book there is no page to open, so no button is made.
    QWidget* help = ZQQuickHelpService::helpBookID() ? makeHelpButton(helpAnchor) : nullptr;
    return hStack({help, spacer(), new StSpEqualWidthHStack({cancelButton, applyButton_})},
                  {.padding = {sheetMargin, 0, sheetMargin, sheetMargin}});
}

void StSpMainView::refresh() {
    applyButton_->setEnabled(sheet_.viewModel->canApply());
}

void StSpMainView::didAppear() {
    // The local copy keeps the service alive until the call returns, even if the call leads to
    // this sheet being destroyed.
    const auto service = service_;
    service->startProcess();
}

void StSpMainView::openSubmixView() {
    // A second request while the page is up is dropped. It would otherwise present another page
    // and overwrite the pointer that the closing callback uses.
    if (isShowingSubmixView())
        return;
    auto page = std::make_unique<StSpSubmixView>(sheet_, [this] {
        // The controller is told first, while the page is still there. The callback was handed to
        // that page, so ending it comes last and nothing is touched afterwards.
        sheet_.viewController->submixViewDidClose();
        submixView_->endSheet();
    });
    // Taken before the move below, which leaves `page` empty.
    submixView_ = page.get();
    quickHelpAccess(page.get());
    present(std::move(page), *this);
}

void StSpMainView::apply() {
    // Checked here as well as in `refresh()`, so the outcome does not hang on the button having
    // been updated in time. When applying is not possible, nothing is saved and the sheet stays
    // open.
    if (!sheet_.viewModel->canApply())
        return;
    sheet_.viewController->saveSelection();
    sheet_.viewController->apply();
    endSheet();
}

void StSpMainView::cancel() {
    // Cancelling the service may take this sheet with it. The selection is therefore saved before
    // the call, the service is held by a local copy, and `endSheet()` runs only if the sheet still
    // exists.
    const QPointer self = this;
    const auto service = service_;
    sheet_.viewController->saveSelection();
    service->cancel();
    if (self)
        endSheet();
}

} // namespace zq
