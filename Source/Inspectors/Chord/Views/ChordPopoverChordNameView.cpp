/*
 * Turns key presses in the chord-name field into commits and calls to the host, and brings the
 * focus back to the field after an update. The row hands its key handler to the base class
 * together with a publisher made from updateToggle. That same toggle, merged with changes of
 * useMidiInput, sets a flag and asks for a refresh. The refresh then spends the flag to decide
 * where the focus goes.
 */
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverChordNameView.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Platform/Bundle.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zq {

namespace {

// Drops the value, since subscribers need only the moment of the change, and this gives both
// streams merged in the constructor the same type.
Publisher<> updatesOf(const ParameterListViewModel& viewModel) {
    return viewModel.parameter(ChordParameterID::updateToggle)->value.publisher().map([](const ParameterValueType&) {});
}

/// Qt names Shift+Tab Backtab, also while Control or another modifier is held with it: so only the modifiers tell
/// Shift+Tab from Control+Shift+Tab.
bool isExactlyShift(const QKeyEvent& keyPress) {
    // Control+Shift+Tab arrives as Backtab with Control set: hasShift is true, yet Control is left
    // once Shift is masked out, so the result is false and the caller moves to the next chord.
    const Qt::KeyboardModifiers modifiers = keyPress.modifiers();
    const bool hasShift = keyPress.key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
    return hasShift && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
}

} // namespace

KeyPressResult ChordPopoverTextPropertyKeyPressHandler::handleKeyPress(const QKeyEvent& keyPress,
                                                                       const std::string& text,
                                                                       const std::string& parameterText,
                                                                       const std::function<void()>& commit) {
    if (keyPress.type() != QEvent::KeyPress || keyPress.isAutoRepeat())
        return KeyPressResult::ignored;
    auto host = chordPopoverActionsDelegate_.lock();
    // With no host the null object takes its place, so the branches below need no test and Tab or
    // Return can still commit.
    if (!host)
        host = std::make_shared<ChordPopoverActionsDelegateNullObject>();
    // With "Am" in the field and "C" in the parameter, Return commits. Once the two agree, the
    // next Return closes.
    const bool isPending = text != parameterText;

    switch (keyPress.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Has to come before the move, while the chord that the name was typed for is still the
        // current one.
        commit();
        isExactlyShift(keyPress) ? host->moveToPreviousChord() : host->moveToNextChord();
        return KeyPressResult::handled;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        isPending ? commit() : host->closePopover();
        return KeyPressResult::handled;
    case Qt::Key_Escape:
        host->closePopover();
        return KeyPressResult::handled;
    case Qt::Key_Space:
        if (isPending)
            return KeyPressResult::ignored;
        host->triggerPlayStop();
        return KeyPressResult::handled;
    default:
        return KeyPressResult::ignored;
    }
}

ChordPopoverChordNameView::ChordPopoverChordNameView(
    const ParameterListViewModel& viewModel, std::shared_ptr<ParameterUpdateController> controller,
    std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate,
    std::shared_ptr<TextPropertyViewModel> textViewModel)
    : TextPropertyView(
          localized("Chord"), viewModel.parameter(ChordParameterID::name), std::move(controller), "chordName",
          {.keyPressHandler =
               std::make_shared<ChordPopoverTextPropertyKeyPressHandler>(std::move(chordPopoverActionsDelegate)),
           .forceUpdatePublisher = updatesOf(viewModel),
           .textViewModel = std::move(textViewModel),
           .hasBorder = true,
           .keepsEditingOnClicks = true}),
      useMidiInput_(viewModel.parameter(ChordParameterID::useMidiInput)) {
    quickHelpID(*this, "ARR_098_ChordTextField");
    const auto midiInputChanges = useMidiInput_->value.publisher().map([](const ParameterValueType&) {});
    retain(updatesOf(viewModel).merge(midiInputChanges).subscribe([this] {
        // Tells a refresh caused by an update from one with another cause, which must not move the
        // focus.
        hasUpdated_ = true;
        setNeedsRefresh();
    }));
}

// Several updates before one refresh set the same flag, so the focus moves once for all of them.
void ChordPopoverChordNameView::refreshControl() {
    TextPropertyView::refreshControl();
    if (!std::exchange(hasUpdated_, false))
        return;
    // The window takes the keys instead, so that Escape still closes it.
    if (!useMidiInput_->boolValue())
        field().setFocus();
    else if (window()->focusWidget() == &field() || !window()->focusWidget())
        window()->setFocus();
}

} // namespace zq
