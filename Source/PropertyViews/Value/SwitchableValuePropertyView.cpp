/*
 * Builds a row in which a menu sets one parameter and the box beside it edits another. The menu
 * takes on the label colour and draws its text like a row label. The row observes the selection
 * parameter, and its refresh hands the chosen item's name to the box as the title of its keypad.
 */
#include "ZQApplication/PropertyViews/Value/SwitchableValuePropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/ParameterHandling/Views/SelectablePropertyStaticMenuView.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QPainter>

namespace zq {

namespace {

/// A menu whose text lines up with the labels of the rows around it.
class LabelMenu final : public SelectablePropertyStaticMenuView {
public:
    using SelectablePropertyStaticMenuView::SelectablePropertyStaticMenuView;

private:
    // Draws the chevron right behind the text rather than at the widget's far edge. With an indent
    // of 0, a text of 60 and a chevron of 12, the content is 72 wide in a widget of 200. In a
    // widget of 50 it is cut to 50, which leaves 38 for the text.
    void paintEvent(QPaintEvent*) override {
        // The text moves aside only for the focus ring.
        const int indent = showsFocusRing(*this) ? boxInset : 0;
        const int chevron = MenuChevron::advance(*this);
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the text alone, without the menu's padding and minimum width
        const int textWidth = MenuLabelView::sizeHint().width();
        const QRect content(indent, 0, std::min(textWidth + chevron, width() - indent), height());
        QPainter painter(this);
        paintLabel(painter, content.adjusted(0, 0, -chevron, 0));
        MenuChevron::draw(painter, *this, content);
        drawFocusRing(painter, *this, rect(), boxCornerRadius);
    }
};

} // namespace

// The base gets an empty label, as the menu takes its place, and an empty identifier, as the box
// carries it instead. `menu_` is built from the member because the argument has been moved from by
// then, so `selectionParameter_` must stay declared before `menu_`.
SwitchableValuePropertyView::SwitchableValuePropertyView(std::shared_ptr<ParameterViewModel> selectionParameter,
                                                         const std::shared_ptr<ParameterViewModel>& parameter,
                                                         const std::shared_ptr<ParameterUpdateController>& controller,
                                                         const std::string& accessibilityIdentifier,
                                                         const SwitchableValueOptions& options)
    : PropertyRow("", parameter, ""),
      selectionParameter_(std::move(selectionParameter)),
      menu_(new LabelMenu(selectionParameter_, controller, true)),
      box_(new ScrubbableValueBoxedTextView("", parameter, controller,
                                            {.accessibilityLabel = options.parameterAccessibilityLabel,
                                             .valueAlignment = options.valueAlignment,
                                             .boxWidth = options.boxWidth,
                                             .dragStrategy = options.dragStrategy,
                                             .config = options.config,
                                             .updateAction = options.updateAction,
                                             .unit = options.unit})) {
    observe(*selectionParameter_);
    accessibilityLabel(*menu_, options.selectionParameterAccessibilityLabel);
    zqAccessibilityIdentifier(*box_, accessibilityIdentifier);
    QWidget* content = hStack({menu_, spacer(), box_});
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setControl(content);
}

void SwitchableValuePropertyView::refreshControl() {
    const Color labelColor = environment(*this, parameterLabelColor);
    // Both colours are set, so the menu keeps the look of a label whether its value is drawn as
    // active or inactive.
    setEnvironment(*menu_, parameterValueColor, labelColor);
    setEnvironment(*menu_, parameterValueColorInactive, labelColor);

    // The text of a selection is only its number, which would be no title.
    const std::string mode = selectionParameter_->labelsOfSelectedMenuItem().labelWhenSelected;
    box_->setLabel(mode.empty() ? selectionParameter_->stringValue() : mode);
    identifyValue(*box_, *parameter());
}

} // namespace zq
