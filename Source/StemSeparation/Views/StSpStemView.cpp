/*
 * Builds three kinds of row: a stem on the sheet, the submix on the sheet and a stem on the submix
 * page. In each, a click on the box and a tap on the row run the same toggle, which goes to the
 * controller and not to the box. The controller's change to the model then comes back through
 * `refresh()`, which sets the box and, on the sheet, the icon colours. What a row shows thus
 * follows the model.
 */
#include "ZQApplication/StemSeparation/Views/StSpStemView.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/StemSeparation/StSpColorTool.h"
#include "ZQApplication/StemSeparation/StemTraits.h"
#include "ZQApplication/StemSeparation/Views/StSpUIElements.h"

namespace zq {

using namespace StSpUIElements;

namespace {

constexpr Duration focusDelay{500};
const Padding iconRowPadding(0, rowVerticalMargin + iconVerticalPadding);

StSpIconView* makeIcon(const std::string& imageName) {
    return new StSpIconView(imageName, {iconWidth, iconHeight}, iconCornerRadius);
}

Label* makeName(const std::string& name) {
    auto* label = new StemNameLabel(name);
    label->setMaximumWidth(textMaxWidth);
    return label;
}

} // namespace

// The parameters are moved from in the initialiser list, so the rest reads `stem_` and `sheet_`.
// The icon needs `stem_` set first, which holds because members are initialised in the order of
// their declaration.
StSpStemView::StSpStemView(StSpSheetContext sheet, std::shared_ptr<StSpStem> stem)
    : sheet_(std::move(sheet)), stem_(std::move(stem)), icon_(makeIcon(traitsOf(stem_->id).imageName)) {
    const auto toggle = [this] { sheet_.viewController->toggleStem(*stem_); };
    const std::string name = sheet_.texts->nameForStem(stem_->id);
    checkBox_ = new StSpCheckBox(name, toggle, sheet_.viewController->accessibilityIdentifier(stem_->id));
    quickHelpID(*checkBox_, traitsOf(stem_->id).quickHelpID);

    setLayout(hStackLayout({icon_, gap(iconTrailingPadding), makeName(name), spacer(), checkBox_},
                           {.padding = iconRowPadding}));
    onStemTap(*this, toggle);
    // Observes its own stem alone, so ticking another stem does not concern this row. It comes
    // last because `refresh()` uses the icon and the box.
    observe(*stem_);
}

void StSpStemView::refresh() {
    const bool isActive = stem_->isSelected();
    const auto& palette = *sheet_.colorProvider;
    // The colours depend on the appearance as well as on the tick, so they are looked up at each
    // refresh and not kept.
    icon_->setColors(StSpColorTool::iconBackgroundColor(stem_->id, currentAppearance(), palette, isActive),
                     StSpColorTool::iconForegroundColor(stem_->id, currentAppearance(), palette, isActive));
    checkBox_->setIsOn(isActive);
}

// The title is made from `sheet_` because the parameter has been moved from by then. `texts_` is
// filled in the body, once both labels it stacks exist.
StSpSubmixEntryView::StSpSubmixEntryView(StSpSheetContext sheet, std::function<void()> openSubmixView)
    : sheet_(std::move(sheet)),
      icon_(makeIcon("StemSeparationGlyphSubmix")),
      title_(makeName(sheet_.texts->submix())),
      description_(new Label({}, {.font = descriptionFont, .color = descriptionColor})),
      moreButton_(new StemGlyphButton("ellipsis-circle", moreButtonFontSize,
                                      localized("More", "Spoken name of the button that opens the submix page"),
                                      std::move(openSubmixView))) {
    const auto toggle = [this] { sheet_.viewController->toggleSubmix(); };
    checkBox_ = new StSpCheckBox(sheet_.texts->submix(), toggle, "separateStems/submixCheckbox");
    quickHelpID(*checkBox_, "STS_013_SubmixCheckbox");
    zqAccessibilityIdentifier(*moreButton_, "submix/moreButton");
    quickHelpID(*moreButton_, "STS_016_SubmixMoreButton");

    description_->setMaximumWidth(textMaxWidth);
    texts_ = vStack({title_, description_}, {.spacing = 1});
    setLayout(hStackLayout({icon_, gap(iconTrailingPadding), {texts_, 1, Qt::AlignVCenter}, moreButton_, checkBox_},
                           {.padding = iconRowPadding}));
    accessibilityLabel(*this, sheet_.texts->submix());
    onStemTap(*this, toggle);
    // The row depends on several fields of the whole sheet, so it observes the view model and not
    // a single stem.
    observe(*sheet_.viewModel);
}

void StSpSubmixEntryView::refresh() {
    const StSpViewModel& model = *sheet_.viewModel;
    // The wish for a submix can outlast the chance of one. Selected but not enabled, the row is
    // drawn as off with an empty box, while the model keeps the wish.
    const bool isActive = model.isSubmixSelected() && model.isSubmixEnabled();
    const auto& palette = *sheet_.colorProvider;
    icon_->setColors(StSpColorTool::submixIconBackgroundColor(currentAppearance(), palette, isActive),
                     StSpColorTool::submixIconForegroundColor(currentAppearance(), palette, isActive));
    // The title's colour follows whether a submix is possible, not whether it is ticked.
    title_->setLabelStyle({.color = titleColor(model.isSubmixEnabled())});
    // The model may hold no description. The empty text then also clears an earlier one.
    description_->setText(model.submixStemsDescription().value_or(""));
    zq::isVisible(*description_, model.isSubmixEnabled());
    // The title is never read, so without the description the column has nothing to say.
    accessibilityHidden(*texts_, !model.isSubmixEnabled());
    // The button follows a flag of its own, so it can differ from the box in being enabled.
    moreButton_->setEnabled(model.isSubmixMoreEnabled());
    checkBox_->setEnabled(model.isSubmixEnabled());
    checkBox_->setIsOn(isActive);
}

StSpStemInSubmixView::StSpStemInSubmixView(StSpSheetContext sheet, std::shared_ptr<StSpStem> stem)
    : sheet_(std::move(sheet)), stem_(std::move(stem)) {
    const auto toggle = [this] { sheet_.viewController->toggleStemInSubmix(*stem_); };
    const std::string name = sheet_.texts->nameForStem(stem_->id);
    // The identifier is the one that the stem's box on the sheet has. The quick help differs,
    // since ticking means something else here.
    checkBox_ = new StSpCheckBox(name, toggle, sheet_.viewController->accessibilityIdentifier(stem_->id));
    quickHelpID(*checkBox_, traitsOf(stem_->id).submixQuickHelpID);

    setLayout(hStackLayout({makeName(name), spacer(), checkBox_}, {.spacing = 10, .padding = {0, rowVerticalMargin}}));
    onStemTap(*this, toggle);
    observe(*stem_);
}

void StSpStemInSubmixView::refresh() {
    // Reads the submix flag, not `isSelected`, so the tick here is independent of the one on the
    // sheet.
    checkBox_->setIsOn(stem_->isSubmixSelected());
}

void StSpStemInSubmixView::showEvent(QShowEvent*) {
    // Each row asks whether its stem leads the unselected ones, so no more than one takes the
    // focus. With vocals selected that is the drums row. Stems are compared by id, and the check
    // for an empty list must come first because `front()` needs an element.
    if (const auto offered = sheet_.viewModel->unselectedStems(); !offered.empty() && *offered.front() == *stem_)
        delayedFocus_ = mainQueue().postAfter(focusDelay, [this] { checkBox_->setFocus(); });
}

} // namespace zq
