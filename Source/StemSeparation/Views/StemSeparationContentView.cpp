/*
 * Builds the sheet in which stems are chosen for separation and keeps its controls in step with
 * the view models. A click on a row and the check box's own action both ask the view controller to
 * toggle the stem; the row is then redrawn from its model in `refresh`, never from the click
 * itself. The service is started once the sheet has appeared, and it is called again when either
 * button has ended the sheet. That call may outlive the sheet, so whatever it needs is held by
 * shared pointers.
 */
#include "ZQApplication/StemSeparation/Views/StemSeparationContentView.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/StemSeparation/StSpColorTool.h"
#include "ZQApplication/StemSeparation/StemTraits.h"
#include "ZQApplication/StemSeparation/Views/EqualWidthHStack.h"

#include <QPointer>
#include <QPushButton>

namespace zq {

using namespace StemSeparationUIElements;

namespace {

// The title takes 30 and the button bar 60 with no spacing between them, which leaves 310 of the
// 400 for the form.
constexpr QSize formSize(460, 400);
constexpr int titleBarHeight = 30;
constexpr int buttonBarHeight = 60;
constexpr int checkBoxSide = 25;
constexpr auto helpAnchor = "stems.simple";

// A stem counts as one of this form's when it has a colour index of zero or more. The icon, the
// accessibility identifier and the quick help below depend on this test.
bool isOfTheForm(SourceSeparationStem stem) {
    return StemSeparationCommonUIElements::colorIndex(stem, Appearance::light) >= 0;
}

// The traits are consulted only for a stem of the form. The tile has the same size either way, so
// the names beside the icons stay aligned.
StSpIconView* StemSeparationIconView(SourceSeparationStem stem) {
    return new StSpIconView(isOfTheForm(stem) ? traitsOf(stem).imageName : "", {iconWidth, iconHeight},
                            iconCornerRadius);
}

QWidget* StemSeparationStemLabelView(SourceSeparationStem stem, const SourceSeparationTexts& texts) {
    return new StemNameLabel(texts.nameForStem(stem));
}

StSpCheckBox* StemSeparationCheckBox(SourceSeparationStem stem, const SourceSeparationTexts& texts,
                                     std::function<void()> toggle) {
    // A stem outside the form borrows the identifier of `other`, but it is still spoken by its own
    // name and does not borrow the quick help.
    const StemTraits& traits = traitsOf(isOfTheForm(stem) ? stem : SourceSeparationStem::other);
    auto* box =
        new StSpCheckBox(texts.nameForStem(stem), std::move(toggle), traits.accessibilityIdentifier, checkBoxSide);
    quickHelpID(*box, isOfTheForm(stem) ? traits.quickHelpID : "");
    return box;
}

QWidget* StemSeparationFormHeaderView(const StemSeparationViewModel& viewModel) {
    // Eliding in the middle keeps both the start and the end of a long title readable.
    return new Label(viewModel.title, {.font = Font::headline(), .elision = Qt::ElideMiddle});
}

QWidget* StemSeparationHelpButtonView() {
    return makeHelpButton(helpAnchor);
}

QWidget* StemSeparationButtonHStack(const std::vector<QWidget*>& content) {
    return new EqualWidthHStack(content);
}

QWidget* StemSeparationFormView(const StemSeparationViewModel& viewModel,
                                const std::shared_ptr<StemSeparationViewController>& viewController,
                                const std::shared_ptr<const ZQColorPaletteProvider>& colorProvider,
                                const SourceSeparationTexts& texts) {
    // The rows follow the order of the view model's stems, one for each.
    std::vector<QWidget*> rows;
    for (const auto& stem : viewModel.stems)
        rows.push_back(new StemView(stem, viewController, colorProvider, texts));
    return form({formSection(rows, {.header = StemSeparationFormHeaderView(viewModel)})}, {.padding = {20, 12, 20, 0}});
}

} // namespace

StemSeparationContentView::StemSeparationContentView(
    std::shared_ptr<StemSeparationViewModel> viewModel, std::shared_ptr<SourceSeparationService> controller,
    const std::shared_ptr<StemSeparationViewController>& viewController,
    const std::shared_ptr<const ZQColorPaletteProvider>& colorProvider,
    const std::shared_ptr<const SourceSeparationTexts>& texts)
    : Sheet(texts->featureName(), formSize), viewModel_(std::move(viewModel)), controller_(std::move(controller)) {
    // The buttons copy `controller_`, and the second one `viewModel_` too, into their actions.
    // They must be made after these members are set, or the copies would be null.
    QPushButton* cancelButton = StemSeparationCancelButton(*texts);
    setCancelButton(cancelButton);
    separateButton_ = StemSeparationSeparateButton(texts);

    auto* title = new Label(texts->featureName(), {.font = Font::headline(), .alignment = Qt::AlignCenter});
    title->setFixedHeight(titleBarHeight);
    QWidget* buttonBar =
        hStack({StemSeparationHelpButtonView(), spacer(), StemSeparationButtonHStack({cancelButton, separateButton_})},
               {.padding = {20, 0}});
    buttonBar->setFixedHeight(buttonBarHeight);

    setLayout(
        vStackLayout({title, StemSeparationFormView(*viewModel_, viewController, colorProvider, *texts), buttonBar},
                     {.spacing = 0}));
    separateButton_->setDefault(true);
    setEnvironment(*this, maximumTextScale, StSpUIElements::largestTextScale);
    zqAccessibilityIdentifier(*this, "separateStems", true, IdentifierScope::container);
    // Comes last because `refresh` uses `separateButton_` without a check, so the button must
    // exist before the model can cause a refresh.
    observe(*viewModel_);
}

QPushButton* StemSeparationContentView::StemSeparationCancelButton(const SourceSeparationTexts& texts) {
    // The service is captured by value, so the call after `endSheet` does not go through the
    // members of a sheet that may be gone.
    QPushButton* button = makeButton(texts.cancel(), [this, service = controller_] {
        endSheet();
        service->cancel();
    });
    zqAccessibilityIdentifier(*button, "cancelButton");
    return button;
}

QPushButton*
StemSeparationContentView::StemSeparationSeparateButton(const std::shared_ptr<const SourceSeparationTexts>& texts) {
    // The active stems are read from the model only after the sheet has ended. The captured
    // pointers keep the service, the model and the texts alive until then.
    QPushButton* button = makeButton(texts->actionName(), [this, service = controller_, model = viewModel_, texts] {
        endSheet();
        separateActiveStems(*service, *model, *texts);
    });
    zqAccessibilityIdentifier(*button, "separateButton");
    quickHelpID(*button, "STS_001_SplitButton");
    return button;
}

void StemSeparationContentView::refresh() {
    separateButton_->setEnabled(viewModel_->canSeparate());
}

void StemSeparationContentView::didAppear() {
    // `startProcess` may lead to the end of this sheet. The local pointer keeps the service alive
    // during the call even if `controller_` is destroyed, and the `QPointer` turns null if the
    // sheet is, so that the focus is not set on a deleted button.
    const QPointer self(this);
    const auto service = controller_;
    service->startProcess();
    // The host may have ended the sheet in the meantime.
    if (self)
        separateButton_->setFocus();
}

// The texts are used only while the row is being built, which is why a plain reference is enough
// here, while the model and the palette are kept for later refreshes.
StemView::StemView(std::shared_ptr<StemViewModel> stemViewModel,
                   const std::shared_ptr<StemSeparationViewController>& viewController,
                   std::shared_ptr<const ZQColorPaletteProvider> colorProvider, const SourceSeparationTexts& texts)
    : stemViewModel_(std::move(stemViewModel)), colorProvider_(std::move(colorProvider)) {
    const SourceSeparationStem stem = stemViewModel_->id;
    // The same toggle serves the check box and the whole row. It holds the view controller and the
    // stem by value and so does not depend on the row.
    const auto toggle = [viewController, stem] { viewController->toggleStem(stem); };
    icon_ = StemSeparationIconView(stem);
    checkBox_ = StemSeparationCheckBox(stem, texts, toggle);

    // The row is padded by a point for the check box to reach into.
    setLayout(hStackLayout({icon_, StemSeparationStemLabelView(stem, texts), spacer(), checkBox_},
                           {.spacing = stemRowSpacing, .padding = {1, 10, 1 + checkBoxTrailingPadding, 10}}));
    // This does not toggle twice for a click on the check box: the box refuses mouse hits, so only
    // the row's handler sees the click.
    onStemTap(*this, toggle);
    observe(*stemViewModel_);
}

void StemView::refresh() {
    const bool isActive = stemViewModel_->isActive();
    const auto index = [&](Appearance appearance) {
        return StemSeparationCommonUIElements::colorIndex(stemViewModel_->id, appearance);
    };
    // The background uses the index for the current appearance. The foreground starts from the
    // light index in both appearances and gets the current one as a separate argument, so the two
    // lookups are not interchangeable where the indices differ.
    icon_->setColors(
        StSpColorTool::backgroundColor(index(currentAppearance()), *colorProvider_, isActive),
        StSpColorTool::foregroundColor(index(Appearance::light), currentAppearance(), *colorProvider_, isActive));
    // The box shows a toggle only here, once the model has taken it. If the model stays as it was,
    // so does the box.
    checkBox_->setIsOn(isActive);
}

} // namespace zq
