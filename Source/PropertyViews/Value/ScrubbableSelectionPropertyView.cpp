/*
 * Steps through a parameter's menu items by drag, assistive action or popover. Each path moves the
 * selection in the view model through `step()`, and `sendSelection()` passes the final item to the
 * host when a drag or a popover edit ends. The drag and popover update callbacks hold shared
 * pointers of their own, so the parameter they work on stays alive for them.
 */
#include "ZQApplication/PropertyViews/Value/ScrubbableSelectionPropertyView.h"

#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Controls/Keypad/NumericInputPopover.h"
#include "ZQApplication/Host/AnnouncementServices.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Overloaded.h"

namespace zq {

namespace {

// Gives the highest selectable position, counting only ids from 0 up: ids -1, 0, 1 and 2 give 2.
// This relies on the ids running from 0 without gaps. An empty menu gives -1, which `step()` turns
// into 0.
Int lastItem(const ParameterViewModel& parameter) {
    if (!parameter.menuItems())
        return 0;
    // The hidden item in front of a mixed selection's menu is numbered -1, and is no position.
    return std::ranges::count_if(*parameter.menuItems(), [](const auto& entry) { return entry.id() >= 0; }) - 1;
}

// Clamps rather than wraps: from item 2 of 0 to 4, a count of 5 gives 4 and a count of -5 gives 0.
// The addition saturates, so a huge count cannot overflow before the clamp. The lower bound is
// applied last, so a menu without items yields 0. The label is read after the move, so the new
// item is the one announced.
void step(ParameterViewModel& parameter, Int count) {
    parameter.setSelectedValue(
        std::max<Int>(0, std::min(saturatingAdd(parameter.selectedValue(), count), lastItem(parameter))));
    AccessibilityAnnouncementServiceNullObject().announce(parameter.labelsOfSelectedMenuItem().accessibilityValue);
}

void sendSelection(const ParameterEdits& edits) {
    // The item was chosen for a selection that is gone. The host's next update takes it out of the view model.
    if (EditGuard::isInterrupting())
        return;
    edits.controller->setParameter(edits.parameter->changeRequestWithSelectedValue(edits.parameter->selectedValue()));
}

} // namespace

ScrubbableSelectionPropertyView::ScrubbableSelectionPropertyView(
    std::string label, const std::shared_ptr<ParameterViewModel>& parameter,
    const std::shared_ptr<ParameterUpdateController>& controller, const std::string& accessibilityIdentifier,
    BoxSize boxWidth)
    : BoxedRow(std::move(label), parameter, accessibilityIdentifier, boxWidth, Qt::AlignRight),
      edits_{parameter, controller},
      gesture_(*this, {.dragUpdateAction = [parameter](Int count) { step(*parameter, count); },
                       // No release follows an assistive step, so it is a whole gesture.
                       .accessibilityDragUpdateAction =
                           [this](Int count) {
                               step(*edits_.parameter, count);
                               gesture_.endSteps();
                           },
                       .dragEndAction = [edits = edits_] { sendSelection(edits); },
                       .tapAction = [this] { showPopover(); },
                       .area = boxArea()}) {}

void ScrubbableSelectionPropertyView::refreshControl() {
    const auto item = parameter()->labelsOfSelectedMenuItem();
    setContent(
        {.value = item.label,
         .unit = parameter()->unit.label,
         .accessibilityValue = MixedValueView::accessibilityValue(*parameter(), item.label, item.accessibilityValue)});
    zqIdentifierAdditionalParameters(*this, {{"value", item.accessibilityIdentifier}});
}

void ScrubbableSelectionPropertyView::showPopover() {
    // Typed text is ignored, as items are reached only by steps; a number steps the selection, and
    // the end sends it before closing the edit. When `sendSelection()` returns early, the edit is
    // still closed.
    const Overloaded handleUpdate{
        [](const std::string&) {},
        [edits = edits_](Arithmetic auto count) { step(*edits.parameter, saturate<Int>(count)); },
        [edits = edits_](UpdateEnded) {
            sendSelection(edits);
            edits.end();
        },
    };
    const auto itemLabel = [parameter = parameter().get()](const ParameterValueType& value) {
        return parameter->labelsOfSelectedMenuItem(value.selectionPayload()).label;
    };
    auto* content = new NumericInputDefaultPopoverWithPublisher(
        parameter()->value.publisher().map(itemLabel), 0, nullptr,
        {.type = NumericEditType::selection, .boundsType = NumericEditBounds::range},
        [handleUpdate](const UpdateValue& update) { std::visit(handleUpdate, update); });
    numericInputTitle(*content, label());
    numericInputDisplayUnits(*content, parameter()->unit.label);
    // Beside the whole row, label and all, not just the box that was clicked.
    presentInputPopover(popover_, *this, rect(), label(), content);
}

} // namespace zq
