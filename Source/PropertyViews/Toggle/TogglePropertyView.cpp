/*
 * Draws and runs the row of an on/off parameter, either as a sliding switch or as a check mark
 * before the label. A press only sends a request through the controller; the picture changes when
 * `refreshControl()` reads the parameter and finds it different from what the row last showed.
 * Such a difference goes to `moveKnob()`, which sets `knobPosition_` at once or animates it, and
 * painting takes the state from that number and the mixed flag. `controlSize()` and
 * `paintControl()` use sizes that `refreshControl()` stores, so a refresh has to come before them.
 */
#include "ZQApplication/PropertyViews/Toggle/TogglePropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace zq {

namespace {
/// Around the switch, for the focus ring.
constexpr int ringRoom = 3;
constexpr int slideMilliseconds = 110;

/// A check mark before the label, which keeps its place while the line is off.
struct ChecklistToggleStyle {
    static int indent(const QWidget& row) { return scaled(18, row) + PropertyRow::spacing; }

    static void paint(QPainter& painter, const QWidget& row, bool isOn) {
        if (const int side = scaled(14, row); isOn)
            drawGlyph(painter, "checkmark", QRect(ringRoom, (row.height() - side + 1) / 2, side, side),
                      Color::accent());
    }
};

void paintSwitch(QPainter& painter, const QWidget& row, const QRect& track, double knobPosition) {
    const double radius = track.height() / 2.0;
    if (knobPosition < 1)
        fillRoundedRect(painter, track, radius, Color::named("switchOff"));
    if (knobPosition > 0)
        fillRoundedRect(painter, track, radius, Color::named("switchOn").opacity(knobPosition));

    // On a track of 32 by 18 the knob is 14 wide. Its left edge runs from 2 at position 0 to 2 +
    // 14 = 16 at position 1, where the knob ends at 30, so a gap of 2 remains at either end.
    const double side = track.height() - 4;
    const QRectF knob(track.x() + 2 + knobPosition * (track.width() - track.height()), track.y() + 2, side, side);
    fillRoundedRect(painter, knob, side / 2, Color::named("switchKnob"));
    drawFocusRing(painter, row, track.adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom), radius + ringRoom);
}

/// Draws the state, from 0 for off to 1 for on, in either style.
struct TogglePropertyViewToggleStyleModifier {
    PropertyToggleStyle propertyToggleStyle;

    void paint(QPainter& painter, const QWidget& row, const QRect& track, double state) const {
        if (propertyToggleStyle == PropertyToggleStyle::checklist)
            ChecklistToggleStyle::paint(painter, row, state > 0);
        else
            paintSwitch(painter, row, track, state);
    }
};

} // namespace

TogglePropertyView::TogglePropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                       std::shared_ptr<ParameterUpdateController> controller,
                                       const std::string& accessibilityIdentifier, const TogglePropertyOptions& options)
    : PressableRow(std::move(label), std::move(parameter), accessibilityIdentifier),
      controller_(std::move(controller)),
      style_(options.propertyToggleStyle) {
    setSubLabel(options.subLabel);
    accessibilityHint(*this, options.subLabel.value_or(""));
    // The check mark starts at the row's edge.
    if (isChecklist())
        drawFocusRingOutside(*this, cornerRadius);
}

// Mixed counts as off here, so pressing a mixed row requests on.
bool TogglePropertyView::isOn() const {
    return !parameter()->hasMixedValue() && parameter()->boolValue();
}

void TogglePropertyView::press() {
    awaitsAnswer_ = true;
    // The local copy keeps the controller alive through the call, even if the host's answer
    // destroys this row.
    const auto controller = controller_;
    controller->setParameter(parameter()->changeRequest(!isOn()));
}

std::string TogglePropertyView::accessibleValue() const {
    return parameter()->hasMixedValue() ? MixedValueView::accessibilityText() : std::string();
}

void TogglePropertyView::addAccessibleState(QAccessible::State& state) const {
    state.checkable = true;
    state.checked = isOn();
    state.checkStateMixed = parameter()->hasMixedValue();
}

std::vector<AccessibleAction> TogglePropertyView::accessibleActions() {
    auto actions = PressableRow::accessibleActions();
    actions.push_back({QAccessibleActionInterface::toggleAction(), [this] { press(); }});
    return actions;
}

void TogglePropertyView::refreshControl() {
    switchSize_ = {scaled(32, *this), scaled(18, *this)};
    markWidth_ = MixedValueView::side(*this) + spacing;

    QAccessible::State changed;
    // `changed` marks which states differ, not their new values. `std::exchange` yields the state
    // shown before while it stores the new one.
    changed.checked = std::exchange(showsOn_, isOn()) != isOn();
    changed.checkStateMixed = showsMixed_ != parameter()->hasMixedValue();
    showsMixed_ = parameter()->hasMixedValue();
    if (changed.checked || changed.checkStateMixed) {
        moveKnob();
        // The check mark lies at the row's left edge, outside the control's area, so a checklist
        // row repaints whole.
        isChecklist() ? update() : updateControl();
        accessibleStateDidChange(*this, changed);
    }
    // Cleared only after `moveKnob()` has read it. Each refresh uses it up, so a later change from
    // elsewhere makes the knob jump.
    awaitsAnswer_ = false;
}

// The knob slides in answer to the user. A new selection would set a whole pane in motion, so there it jumps.
void TogglePropertyView::moveKnob() {
    const double target = showsOn_ ? 1 : 0;
    // Stopped first, or a running slide would keep overwriting the position set below.
    if (slide_)
        slide_->stop();
    if (!awaitsAnswer_ || isChecklist()) {
        knobPosition_ = target;
        return;
    }
    if (!slide_) {
        slide_ = new QVariantAnimation(this);
        slide_->setDuration(slideMilliseconds);
        slide_->setEasingCurve(QEasingCurve::OutCubic);
        connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& position) {
            knobPosition_ = position.toDouble();
            updateControl();
        });
    }
    // Starting from the current position lets a reversed slide go on without a leap: stopped at
    // 0.4 on its way to 1, it runs from 0.4 back to 0.
    slide_->setKeyValues({{0, knobPosition_}, {1, target}});
    slide_->start();
}

// At standard scale a switch takes 32 + 6 by 18 + 6, the 6 being ring room on both sides. A
// checklist line needs only the width of the mixed mark, or 0.
QSize TogglePropertyView::controlSize() const {
    const int mark = showsMixed_ ? markWidth_ : 0;
    if (isChecklist())
        return {mark, switchSize_.height()};
    return {mark + switchSize_.width() + 2 * ringRoom, switchSize_.height() + 2 * ringRoom};
}

QRect TogglePropertyView::labelRect() const {
    return PressableRow::labelRect().adjusted(isChecklist() ? ChecklistToggleStyle::indent(*this) : 0, 0, 0, 0);
}

QRect TogglePropertyView::hitRect() const {
    // A click on the label works the switch too, as it does a check box.
    return rect();
}

void TogglePropertyView::paintControl(QPainter& painter, const QRect& rect) {
    if (showsMixed_)
        MixedValueView::draw(painter, *this, rect, Qt::AlignLeft);
    // Set after the mixed mark is drawn, so that the mark keeps the painter's own opacity.
    painter.setOpacity(controlOpacity());
    const QRect track({width() - switchSize_.width() - ringRoom, rect.y() + ringRoom}, switchSize_);
    TogglePropertyViewToggleStyleModifier{style_}.paint(painter, *this, track, knobPosition_);
}

} // namespace zq
