/*
 * Lays out a keypad popover and leads its buttons and the physical keyboard to one controller.
 * Typing only changes the controller's entry, while steps and operators first open the edit guard,
 * whose callback ends the editing. A step settles a typed entry beforehand and an operator drops
 * it afterwards, so that it is not sent on top of the result. As a controller call may make the
 * host close or destroy the popover, methods keep the controller in a local and check that the
 * popover still exists before they go on with it.
 */
#include "ZQApplication/Controls/Keypad/NumericInputPopover.h"

#include "ZQApplication/Controls/Gestures/HeldKey.h"
#include "ZQApplication/Controls/KeyButton.h"
#include "ZQApplication/Controls/Keypad/NumericInputDisplay.h"
#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace zq {

namespace {

constexpr int keySpacing = 4;

KeyButtonOptions functionKey(std::string glyph) {
    return {.glyph = std::move(glyph), .color = Color::secondarySystemFillColor()};
}

} // namespace

// controller_ has to stay declared before edit_: the guard's callback copies the member, as the
// parameter has been moved from by then. The callback holds the controller rather than this
// popover.
NumericInputCustomPopover::NumericInputCustomPopover(NumericInputViewModel viewModel,
                                                     std::shared_ptr<NumericInputController> controller,
                                                     EditConfig config, QWidget* displayView, QWidget* accessoryView,
                                                     QWidget* trailingView)
    : viewModel_(viewModel),
      controller_(std::move(controller)),
      config_(config),
      title_(inputPopoverTitle()),
      display_(displayView),
      edit_(*this, [controller = controller_] { controller->endEditing(); }) {
    // Without digits the pad shrinks to one row of two step keys and Enter, and there are no
    // operators, whatever the config allows. separatorKey_ then stays null, which refresh() has to
    // check.
    const bool hasDigits = controller_->keys().digits;
    setLayout(vStackLayout(
        {
            title_,
            hStack({{display_, 1}, trailingView}),
            accessoryView,
            hasDigits && config_.allowsOperators ? makeOperators() : nullptr,
            hasDigits ? makeKeys() : hStack({makeStepKey(-1), makeStepKey(1), makeEnterKey()}, {.spacing = keySpacing}),
        },
        {.padding = inputPopoverPadding}));
}

QWidget* NumericInputCustomPopover::makeOperators() {
    std::vector<StackItem> keys;
    for (const auto& [label, isEnabled, action] : controller_->operatorSection()) {
        const auto apply = [this, action] {
            // Held here because the action may cost the popover its life, and the last revert
            // still needs the controller.
            const auto controller = controller_;
            if (!edit_.begin())
                return;
            // The display may have been emptied, or may not have followed the value.
            if (!controller->hasChanges())
                controller->revertInput();
            action();
            // An entry left pending would overwrite the result when the popover closes.
            controller->revertInput();
        };
        auto* key = new KeyButton(label, apply,
                                  {.font = Font::callout(), .color = Color::secondarySystemFillColor(), .size{48, 26}});
        retain(isEnabled.subscribe([key](bool isOn) { key->setEnabled(isOn); }));
        keys.emplace_back(key);
    }
    return hStack(keys, {.spacing = keySpacing});
}

QWidget* NumericInputCustomPopover::makeKeys() {
    // The key's action keeps only the pointer, so the text must outlive the key, as a string
    // literal does.
    const auto digit = [this](const char* text) {
        return new KeyButton(text, [this, text] { controller_->numberPressed(text); });
    };
    auto* deleteKey = new KeyButton(
        localized("Delete", "Keypad key that removes the last digit"), [this] { controller_->deletePressed(); },
        functionKey("backspace"));
    auto* signKey = new KeyButton("±", [this] { controller_->signPressed(); });
    accessibilityLabel(*signKey, localized("Change Sign", "Keypad key that makes the entry negative or positive"));
    signKey->setEnabled(controller_->keys().sign);
    separatorKey_ = new KeyButton("", [this] { controller_->decimalSeparatorPressed(); });
    accessibilityLabel(*separatorKey_, localized("Decimal Separator", "Keypad key"));

    QWidget* const keys[][4] = {
        {digit("7"), digit("8"), digit("9"), deleteKey},
        {digit("4"), digit("5"), digit("6"), makeStepKey(1)},
        {digit("1"), digit("2"), digit("3"), makeStepKey(-1)},
        {signKey, digit("0"), separatorKey_, makeEnterKey()},
    };
    auto* pad = new QWidget;
    auto* grid = new QGridLayout(pad);
    grid->setContentsMargins({});
    grid->setSpacing(keySpacing);
    // Index 7 gives row 7 / 4 = 1 and column 7 % 4 = 3, the increment key. The bound must match
    // the table's four rows of four.
    for (int index = 0; index < 16; ++index)
        grid->addWidget(keys[index / 4][index % 4], index / 4, index % 4);
    return pad;
}

QAbstractButton* NumericInputCustomPopover::makeStepKey(Int direction) {
    auto* key = new KeyButton(
        direction > 0 ? localized("Increment", "Keypad key") : localized("Decrement", "Keypad key"),
        [this, direction] { step(direction); }, functionKey(direction > 0 ? "chevron-up" : "chevron-down"));
    key->setAutoRepeat(true);
    key->setEnabled(controller_->keys().steps);
    return key;
}

QAbstractButton* NumericInputCustomPopover::makeEnterKey() {
    return new KeyButton(localized("Enter", "Keypad key that sends the entry"), [this] { enter(); },
                         {.glyph = "return", .color = Color::accent(), .textColor = Color::onAccent()});
}

std::string NumericInputCustomPopover::separator() const {
    return config_.type == NumericEditType::decimal ? environment(*display_, NumericInputDecimalSeparatorKey()) : "";
}

void NumericInputCustomPopover::refresh() {
    const std::string title = environment(*this, NumericInputTitleKey());
    title_->setText(title);
    zq::isVisible(*title_, !title.empty());

    // The display comes before the separator key, because separator() reads the display's
    // environment and should see what this refresh sets there.
    if (auto* display = dynamic_cast<Refreshable*>(display_))
        display->refreshIfNeeded();
    if (separatorKey_) {
        // When no separator can be typed, the key shows the default one and is disabled, so that
        // it is not blank.
        separatorKey_->setText(qString(separator().empty() ? decimalSeparator() : separator()));
        separatorKey_->setEnabled(!separator().empty());
    }
    // Room for a row of four keys, the three gaps between them and the padding on both sides. The
    // gaps add 3 * 4 = 12 and do not scale with the text.
    setMinimumWidth(scaled(4 * KeyButtonOptions().size.width(), *this) + 3 * keySpacing + 2 * inputPopoverPadding);
}

bool NumericInputCustomPopover::keepsUndo(const QKeyEvent& event) const {
    return (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) && controller_->hasChanges();
}

bool NumericInputCustomPopover::event(QEvent* event) {
    // Otherwise the host's Undo would change the song behind an entry that Return then sends as a new step.
    if (event->type() == QEvent::ShortcutOverride && keepsUndo(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of
        // triggering the shortcut, and keyPressEvent() then deals with it.
        event->accept();
        return true;
    }
    return PendingInputView::event(event);
}

void NumericInputCustomPopover::keyPressEvent(QKeyEvent* event) {
    if (keepsUndo(*event)) {
        if (event->matches(QKeySequence::Undo))
            controller_->revertInput();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Return is the one that opened the popover.
        return event->isAutoRepeat() ? void() : enter();
    case Qt::Key_Escape:
        return dismiss(false);
    case Qt::Key_Left:
        return controller_->previousFieldPressed();
    case Qt::Key_Right:
        return controller_->nextFieldPressed();
    default:
        // A count of 0 means that the key does not step, and only then may it be typed. A repeat
        // is not noted as held, since its first press may have gone to another widget.
        if (const Int count = stepsForKey(*event)) {
            if (!event->isAutoRepeat())
                heldStepKey_ = event->key();
            step(count);
        } else if (controller_->keys().digits) {
            type(*event);
        }
    }
}

void NumericInputCustomPopover::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && event->key() == heldStepKey_)
        heldStepKey_ = 0;
    PendingInputView::keyReleaseEvent(event);
}

void NumericInputCustomPopover::hideEvent(QHideEvent* event) {
    // When the host's selection change closes the keypad, the focus goes back to the control, which would take the
    // rest of a step key held here for what is selected now. Before the entry is finished, as that may destroy this.
    if (heldStepKey_ != 0 && EditGuard::isInterrupting())
        dropRepeatsUntilReleased(std::exchange(heldStepKey_, 0));
    PendingInputView::hideEvent(event);
}

// A point and a comma both count as the separator, whichever one the keypad shows, but only if it
// has one. Other characters are ignored.
void NumericInputCustomPopover::type(const QKeyEvent& event) {
    const std::string text = event.text().toStdString();
    if (event.key() == Qt::Key_Backspace)
        controller_->deletePressed();
    else if (event.key() == Qt::Key_Delete)
        controller_->clearPressed();
    else if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        controller_->numberPressed(text);
    else if (text == "-")
        controller_->signPressed();
    else if (!separator().empty() && (text == "." || text == "," || text == separator()))
        controller_->decimalSeparatorPressed();
}

void NumericInputCustomPopover::finishInput(bool keepsEntry) {
    // Keeps the controller alive through the call, which may lead to the end of this popover.
    const auto controller = controller_;
    if (keepsEntry)
        controller->settleEntry();
    else
        controller->revertInput();
}

void NumericInputCustomPopover::step(Int count) {
    const QPointer self = this;
    const auto controller = controller_;
    // Checked here as well as on the step keys, because the physical keyboard gets here without
    // them.
    if (!controller->keys().steps || !edit_.begin())
        return;
    controller->settleEntry();
    // The host may have answered the entry with a new selection. Nothing would end a step that followed.
    if (!self || !edit_.isOpen())
        return;
    // Single steps have calls of their own; a larger count, such as 10, goes to scrub() as one
    // call.
    if (count == 1)
        controller->incrementPressed();
    else if (count == -1)
        controller->decrementPressed();
    else
        controller->scrub(count);
}

void NumericInputCustomPopover::enter() {
    const QPointer self = this;
    const auto controller = controller_;
    // Ends the edit of any earlier steps before the entry is sent, so that the entry does not
    // become part of it.
    edit_.end();
    // An entry that enterPressed() does not accept is dropped here, even if the popover no longer
    // exists. The dismissal passes false because the entry has been dealt with and must not be
    // sent a second time.
    if (!controller->enterPressed())
        controller->revertInput();
    if (self)
        dismiss(false);
}

// The single text becomes a list of one, so index 0 selects the only field. With any other index
// nothing is selected, and a typed entry would not show.
NumericInputDefaultPopoverWithPublisher::NumericInputDefaultPopoverWithPublisher(
    const Publisher<std::string>& publisher, Int index, QWidget* knob, EditConfig config,
    std::function<void(const UpdateValue&)> updateAction, QWidget* trailingView)
    : NumericInputDefaultPopoverWithPublisher(
          std::make_shared<NumericInputDefaultController>(
              std::make_shared<NumericInputDisplayViewModel>(
                  publisher.map([](const std::string& text) { return std::vector{text}; }), index, config),
              std::move(updateAction)),
          knob, trailingView) {}

// Takes a finished controller so that the base class, the display view and defaultController_ all
// share the same one.
NumericInputDefaultPopoverWithPublisher::NumericInputDefaultPopoverWithPublisher(
    const std::shared_ptr<NumericInputDefaultController>& controller, QWidget* knob, QWidget* trailingView)
    : NumericInputCustomPopover({controller->display()->config}, controller, controller->display()->config,
                                new NumericInputDefaultDisplayFieldView(controller->display(), controller), knob,
                                trailingView),
      defaultController_(controller) {}

void NumericInputDefaultPopoverWithPublisher::refresh() {
    // The base class goes first, as it refreshes the display from which separator() reads. The
    // controller then types the same separator that the key shows.
    NumericInputCustomPopover::refresh();
    defaultController_->setDecimalSeparator(separator());
}

} // namespace zq
