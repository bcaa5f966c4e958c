/*
 * Connects a value box's gestures to its parameter: drag steps go to `ParameterEdits`, and a tap
 * opens a popover for entering a value. `refresh()` installs or removes the gesture's actions as
 * the parameter is enabled or disabled. A tap goes through `tap()`, which may first wait for a
 * publisher's permission, to `setNumericInputShown()`, which has the popover's content built anew
 * for each opening. The functions at the end assemble overlays with the standard keypad, a custom
 * popover or MIDI support. The box is held by reference and must outlive its overlay.
 */
#include "ZQApplication/PropertyViews/Value/DragAndTapOverlay.h"

#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Controls/Keypad/NumericInputPopover.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Overloaded.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"

namespace zq {

namespace {

/// The standard keypad of a box: the factory's, if it has one for the parameter, or else the default one.
QWidget* NumericInputCreationView(const QWidget& box, const ParameterEdits& edits, EditConfig config,
                                  const UpdateFromString& updateFromString) {
    const auto type = hasMidiData(*edits.parameter) ? NumericInputControllerType::midi2data
                                                    : environment(box, NumericInputControllerTypeEnvironmentKey());
    if (const auto input =
            environment(box, numericInputControllerFactory)->viewAndController(edits.parameter, edits.controller, type))
        return new NumericInputCustomPopover({config}, input->controller, defaultValueEditConfig, input->view);

    // Steps from the default keypad add to an edit until `UpdateEnded` closes it. A typed text
    // closes any such edit first, so that it is not joined to it. Text that does not parse as a
    // decimal counts as 0, unless `updateFromString` takes the text over.
    const Overloaded handleUpdate{
        [edits, updateFromString](const std::string& text) {
            edits.end();
            if (updateFromString)
                updateFromString(text);
            else
                edits.set(saturate<float>(scanDecimal(text).value_or(0)));
        },
        [edits](Arithmetic auto step) { edits.change(step); },
        [edits](UpdateEnded) { edits.end(); },
    };
    return new NumericInputDefaultPopoverWithPublisher(
        edits.parameter->value.publisher().map([](const ParameterValueType& value) { return value.stringValue(); }), 0,
        nullptr, config, [handleUpdate](const UpdateValue& update) { std::visit(handleUpdate, update); });
}

} // namespace

// The gesture's callbacks hold copies of `edits_`, which is declared before `gesture_` and so is
// ready when they are made. `isEnabled_` starts false, so the `refresh()` in the body installs the
// actions for an enabled parameter and returns early for a disabled one.
DragAndTapOverlayViewModifier::DragAndTapOverlayViewModifier(
    QWidget& box, std::string boxLabel, ParameterEdits edits,
    std::shared_ptr<DragGestureUpdateStrategy> dragGestureUpdateStrategy, bool scrubbingEnabled,
    VerificationAction isOpeningPopoverAllowedVerificationAction, PopoverViewContent popoverViewContent)
    : label(std::move(boxLabel)),
      box_(box),
      edits_(std::move(edits)),
      scrubbingEnabled_(scrubbingEnabled),
      verificationAction_(std::move(isOpeningPopoverAllowedVerificationAction)),
      popoverViewContent_(std::move(popoverViewContent)),
      gesture_(box,
               {.accessibilityDragUpdateAction = [edits = edits_](Int step) { edits.changeWithoutLCDUpdate(step); },
                .dragEndAction = [edits = edits_] { edits.end(); },
                .dragGestureUpdateStrategy = std::move(dragGestureUpdateStrategy)}) {
    refresh();
}

void DragAndTapOverlayViewModifier::refresh() {
    const bool isEnabled = edits_.parameter->isEnabled();
    // Only a change of the enabled state goes further, so repeated refreshes neither replace the
    // actions nor touch an open popover.
    if (std::exchange(isEnabled_, isEnabled) == isEnabled)
        return;

    DragAndTapOptions& gesture = gesture_.options();
    gesture.dragUpdateAction = nullptr;
    gesture.tapAction = nullptr;
    if (isEnabled) {
        gesture.tapAction = [this] { tap(); };
        if (scrubbingEnabled_)
            gesture.dragUpdateAction = [edits = edits_](Int steps) { edits.change(steps); };
    }
    if (!scrubbingEnabled_) {
        accessibilityHint(box_, !isEnabled ? ""
                                           : localized("Activate to use value input",
                                                       "Accessibility hint read out to the user when a value can be "
                                                       "scrubbed/tapped"));
    }
    if (!isEnabled) {
        // Dropping the token voids a pending permission, so a late answer cannot open the popover
        // over a disabled box.
        verification_.reset();
        // Closing it would count as the user's wish to send what is typed.
        if (popover_)
            popover_->deleteLater();
    }
}

void DragAndTapOverlayViewModifier::tap() {
    if (!verificationAction_)
        return setNumericInputShown(true);

    // It expires with the overlay, which the action may destroy.
    const std::weak_ptr verification = verification_ = std::make_shared<Subscription>();
    // A local copy, since the overlay and its member may be gone before the call returns.
    const auto verify = verificationAction_;
    // The callback holds the token weakly. A strong pointer would make a cycle, with the token
    // owning the subscription that owns the callback. A second tap replaces the token, so a late
    // answer to the first is ignored.
    auto subscription = verify().subscribe([this, verification](bool isAllowed) {
        if (!verification.expired())
            setNumericInputShown(isAllowed);
    });
    // The publisher may answer during `subscribe()`, and that can destroy the overlay. The
    // subscription is stored only while the token lives; otherwise it is dropped on return.
    if (const auto current = verification.lock())
        *current = std::move(subscription);
}

void DragAndTapOverlayViewModifier::setNumericInputShown(bool isShown) {
    if (isShown == numericInputShown())
        return;
    if (!isShown) {
        popover_->close();
        return;
    }
    // Permission may arrive late, when the box is already hidden or disabled.
    if (!box_.isVisible() || !box_.isEnabled())
        return;
    QWidget* content = popoverViewContent_();
    numericInputTitle(*content, label);
    numericInputDisplayUnits(*content, unit);
    presentInputPopover(popover_, box_, gesture_.area(), label, content);
}

DragAndTapOverlay dragAndTapOverlay(QWidget& box, std::string label, const ParameterEdits& edits,
                                    std::shared_ptr<DragGestureUpdateStrategy> dragGestureUpdateStrategy,
                                    bool scrubbingEnabled, EditConfig config, UpdateFromString updateFromString) {
    // The null action means that a tap opens the keypad without asking for permission.
    return std::make_unique<DragAndTapOverlayViewModifier>(
        box, std::move(label), edits, std::move(dragGestureUpdateStrategy), scrubbingEnabled, nullptr,
        [&box, edits, config, updateFromString = std::move(updateFromString)] {
            return NumericInputCreationView(box, edits, config, updateFromString);
        });
}

DragAndTapOverlay
dragAndTapCustomOverlay(QWidget& box, std::string label, const ParameterEdits& edits, bool scrubbingEnabled,
                        DragAndTapOverlayViewModifier::VerificationAction isOpeningPopoverAllowedVerificationAction,
                        DragAndTapOverlayViewModifier::PopoverViewContent popoverViewContent) {
    return std::make_unique<DragAndTapOverlayViewModifier>(
        box, std::move(label), edits, velocityDrag(), scrubbingEnabled,
        std::move(isOpeningPopoverAllowedVerificationAction), std::move(popoverViewContent));
}

DragAndTapOverlay DragAndTapOverlayWithMidiSupportViewModifier::operator()(QWidget& box) const {
    // The drag strategy needs the box, so it is made only when the modifier is applied to one.
    return dragAndTapOverlay(box, label, edits, midiDrag(box, edits.parameter), true, config, updateFromString);
}

DragAndTapOverlay dragAndTapOverlayWithMidiSupport(QWidget& box, std::string label, const ParameterEdits& edits,
                                                   EditConfig config, UpdateFromString updateFromString) {
    return DragAndTapOverlayWithMidiSupportViewModifier{std::move(label), edits, config,
                                                        std::move(updateFromString)}(box);
}

} // namespace zq
