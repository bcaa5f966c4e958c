/*
 * Provides the popover's two push buttons. The base class draws the button and sends its row
 * parameter's action, and the MIDI button adds a lit state read from a second parameter. A press
 * does not change the look itself: the action goes out through the controller, and the button is
 * repainted when the observed parameter reports a new state.
 */
#include "ZQApplication/Inspectors/Chord/Views/MidiInputAndPreviewButtonView.h"

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QPainter>

namespace zq {

ChordPopoverPreviewButtonPropertyView::ChordPopoverPreviewButtonPropertyView(
    const std::string& label, std::string image, std::shared_ptr<ParameterViewModel> parameter,
    std::shared_ptr<ParameterUpdateController> controller)
    : PressableRow(label, std::move(parameter), ""), image_(std::move(image)), controller_(std::move(controller)) {}

void ChordPopoverPreviewButtonPropertyView::press() {
    // The local copy keeps the controller alive until the action returns, even if the action
    // deletes this row.
    const auto controller = controller_;
    controller->triggerAction(parameter()->actionRequest());
}

QSize ChordPopoverPreviewButtonPropertyView::controlSize() const {
    return {scaled(40, *this), scaled(24, *this)};
}

void ChordPopoverPreviewButtonPropertyView::paintControl(QPainter& painter, const QRect& rect) {
    painter.setOpacity(controlOpacity());
    fillRoundedRect(painter, rect, cornerRadius, isOn() ? Color::accent() : Color::hostNamed("ButtonPlatter"));
    // At a height of 24 the margin is 4 and the glyph gets 16. The division rounds down, so below
    // a height of 6 there is no margin.
    const int margin = rect.height() / 6;
    drawGlyph(painter, image_, rect.adjusted(0, margin, 0, -margin), isOn() ? Color::onAccent() : Color::primary());
    drawFocusRing(painter, *this, rect, cornerRadius);
}

// The action parameter becomes the row's own, so the inherited press() sends the right request
// without an override.
ChordPopoverMidiInputButtonPropertyView::ChordPopoverMidiInputButtonPropertyView(
    const std::string& label, std::string image, std::shared_ptr<ParameterViewModel> isOnParameter,
    std::shared_ptr<ParameterViewModel> actionParameter, std::shared_ptr<ParameterUpdateController> controller)
    : ChordPopoverPreviewButtonPropertyView(label, std::move(image), std::move(actionParameter), std::move(controller)),
      isOnParameter_(std::move(isOnParameter)) {
    // The row's own parameter is the action, so changes of the state have to be observed
    // separately or the button would keep its old look.
    observe(*isOnParameter_);
}

bool ChordPopoverMidiInputButtonPropertyView::isOn() const {
    // A mixed selection counts as off, and is tested first so that its boolValue() is not
    // consulted.
    return !isOnParameter_->hasMixedValue() && isOnParameter_->boolValue();
}

void ChordPopoverMidiInputButtonPropertyView::addAccessibleState(QAccessible::State& state) const {
    state.checkable = true;
    state.checked = isOn();
}

void ChordPopoverMidiInputButtonPropertyView::refreshControl() {
    // Compares the old state with the new while storing the new one. A refresh that changes
    // nothing is neither announced nor repainted, but a first refresh with input already on is,
    // since showsOn_ starts as false.
    if (std::exchange(showsOn_, isOn()) != isOn()) {
        accessibleCheckedStateDidChange(*this);
        updateControl();
    }
}

QWidget* MidiInputAndPreviewButtonView(const ParameterListViewModel& viewModel,
                                       const std::shared_ptr<ParameterUpdateController>& controller) {
    using enum ChordParameterID;
    // The state comes before the action. Both have the same type, so swapping them would still
    // compile, but the button would send its request from the wrong parameter.
    auto* midiInput = new ChordPopoverMidiInputButtonPropertyView(localized("MIDI Input"), "midi-input",
                                                                  viewModel.parameter(useMidiInput),
                                                                  viewModel.parameter(useMidiInputAction), controller);
    auto* preview = new ChordPopoverPreviewButtonPropertyView(localized("Preview"), "preview",
                                                              viewModel.parameter(previewChord), controller);
    return sectionGroup({
        formSection({quickHelpID(midiInput, "ARR_097_UseMIDIInputButton")}),
        formSection({quickHelpID(preview, "ARR_096_PreviewChordButton")}),
    });
}

} // namespace zq
