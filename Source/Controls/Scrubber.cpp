/*
 * Draws a value between two steppers and turns presses, drags and typed text into calls to the
 * owner's functions. A refresh fetches the text through the binding and caches it in two text
 * lines, which painting then uses. The gesture handles drags and taps in the middle, a tap opening
 * the editor popover, while presses on the outer strips step and repeat until something releases
 * them. Stepper clicks share one edit, separate from the gesture, so that a run of them can end
 * together.
 */
#include "ZQApplication/Controls/Scrubber.h"

#include "ZQApplication/Controls/BoxSize.h"
#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/KeyButton.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/ControlPlatter.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int stepperWidth = 16;
constexpr int minimumValueWidth = 36;
constexpr Duration firstRepeat{450};
constexpr Duration laterRepeats{60};

/// The content of the scrubber's popover. It closes as a keypad does, and sends only a text that the user has edited.
class ScrubberEditor final : public PendingInputView {
public:
    ScrubberEditor(const std::string& title, const std::string& text, const std::string& unit,
                   std::function<void(const std::string&)> commit)
        : field_(new QLineEdit(qString(text))), commit_(std::move(commit)) {
        accessibilityLabel(*field_, title);
        field_->setAlignment(Qt::AlignRight);
        // Selecting everything lets the first typed character replace the old value.
        field_->selectAll();
        auto* enter =
            new KeyButton(localized("Enter", "Keypad key that sends the entry"), [this] { dismiss(true); },
                          {.glyph = "return", .color = Color::accent(), .textColor = Color::onAccent(), .size{36, 26}});
        auto* unitLabel = unit.empty() ? nullptr : new Label(unit, {.color = Color::secondary()});
        setLayout(vStackLayout({title.empty() ? nullptr : inputPopoverTitle(title), hStack({field_, unitLabel, enter})},
                               {.padding = inputPopoverPadding}));
    }

private:
    void refresh() override { field_->setFixedSize(scaled(130, *this), scaled(26, *this)); }

    void keyPressEvent(QKeyEvent* event) override {
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Ignoring auto-repeat keeps an Enter key that is still held down from before the popover
        // opened from closing it at once.
        if (event->key() == Qt::Key_Escape || (isEnter && !event->isAutoRepeat()))
            dismiss(isEnter);
    }

    void finishInput(bool keepsEntry) override {
        const std::string text = field_->text().toStdString();
        // Trimming serves just to detect a blank entry; the commit gets the text as typed, spaces
        // included. An untouched field sends nothing, even when confirmed with Enter.
        const bool isEdited = field_->isModified() && !trimmed(text).empty();
        // Cleared before the commit, so that finishing a second time does not send the same text
        // again.
        field_->setModified(false);
        if (const auto commit = commit_; keepsEntry && isEdited)
            commit(text);
    }

    QLineEdit* field_;
    std::function<void(const std::string&)> commit_;
};

} // namespace

// `gesture_` and `stepperEdit_` are initialised from `style_`, so it must stay declared before
// them in the class. The gesture's area is a function because the value's rectangle changes with
// the size and the text scale.
Scrubber::Scrubber(StringBinding string, PopoverScrubberStyle scrubberStyle, PopoverScrubberColors scrubberColors)
    : string_(std::move(string)),
      style_(std::move(scrubberStyle)),
      colors_(std::move(scrubberColors)),
      gesture_(*this, {.dragUpdateAction = style_.dragGesture.onChange,
                       .dragEndAction = style_.dragGesture.onEnd,
                       .tapAction = [this] { openEditor(); },
                       .dragGestureUpdateStrategy = style_.dragGesture.updateStrategy,
                       .area = [this] { return valueRect(); }}),
      stepperEdit_(*this, style_.dragGesture.onEnd) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize Scrubber::sizeHint() const {
    return {scaled(style_.width, *this), boxHeight(scaled(style_.scrubberFont.size, *this))};
}

QSize Scrubber::minimumSizeHint() const {
    // Bounds the width alone. At the standard text size the limit is 2 * 16 + 36 = 68, so a style
    // width of 100 may shrink to 68, while one of 50 stays at 50.
    return sizeHint().boundedTo({scaled(2 * stepperWidth + minimumValueWidth, *this), QWIDGETSIZE_MAX});
}

std::string Scrubber::accessibleValue() const {
    return unit_.text().empty() ? value_.text() : value_.text() + " " + unit_.text();
}

QRect Scrubber::stepperRect(Int direction) const {
    const int length = scaled(stepperWidth, *this);
    // At a width of 100 and the standard text size, minus takes the pixels 0 to 15, plus 84 to 99,
    // and `valueRect` the 68 between them.
    return {direction > 0 ? width() - length : 0, 0, length, height()};
}

QRect Scrubber::valueRect() const {
    const int length = scaled(stepperWidth, *this);
    return rect().adjusted(length, 0, -length, 0);
}

void Scrubber::setUpdateStrategy(std::shared_ptr<DragGestureUpdateStrategy> strategy) {
    gesture_.options().dragGestureUpdateStrategy = std::move(strategy);
}

void Scrubber::refresh() {
    const QFont font = qFont(style_.scrubberFont, *this);
    // The height hint follows the font size, so the layout has to be told before the new font is
    // stored in the line.
    if (font != value_.font())
        updateGeometry();
    bool changed = value_.set(string_.get(), font, qColor(isEnabled() ? colors_.value : colors_.unit));
    // Uses `|=` rather than `||`, so the unit is updated even when the value has already changed.
    changed |= unit_.set(style_.hideUnit ? "" : unit(), font, qColor(colors_.unit));
    if (changed) {
        update();
        accessibleValueDidChange(*this);
    }
}

bool Scrubber::event(QEvent* event) {
    switch (event->type()) {
    // Disabling changes the text colour, hence the refresh. It then falls through to the cases in
    // which no release may arrive, where a held stepper would otherwise go on repeating.
    case QEvent::EnabledChange:
        setNeedsRefresh();
        [[fallthrough]];
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::UngrabMouse:
        releaseStepper();
        break;
    case QEvent::MouseButtonRelease:
        releaseStepper();
        // Clicks share one edit until the focus leaves, which it never does where the click did not bring it.
        if (!hasFocus() && stepperEdit_.isOpen()) {
            stepperEdit_.end();
            // Returns directly, so that nothing here touches the scrubber after the edit's end
            // action has run.
            return true;
        }
        break;
    default:
        break;
    }
    return View::event(event);
}

void Scrubber::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEnabled())
        fillRoundedRect(painter, rect(), boxCornerRadius,
                        colors_.background.value_or(environment(*this, controlPlatter)));
    if (heldStepper_ != 0) {
        // Fills the whole box but clips it to the stepper, so the highlight follows the rounded
        // corners outside and is straight inside.
        painter.setClipRect(stepperRect(heldStepper_));
        fillRoundedRect(painter, rect(), boxCornerRadius, colors_.value.opacity(0.18));
        painter.setClipping(false);
    }
    const int side = scaled(10, *this);
    for (const int direction : {-1, 1}) {
        const QRect stepper = stepperRect(direction);
        drawGlyph(painter, direction > 0 ? "plus" : "minus",
                  QRect(stepper.x() + (stepper.width() - side) / 2 - direction, (height() - side) / 2, side, side),
                  colors_.stepper.opacity(isEnabled() ? 1 : disabledOpacity));
    }

    // The unit gives way to the value.
    const QRect room = valueRect();
    const int withUnit = value_.width() + style_.spacing + unit_.width();
    // With a room of 68 and a spacing of 2, a value of 40 and a unit of 20 need 62, and are drawn
    // together 3 pixels in. A value of 50 would need 72, so it is centred alone.
    if (unit_.width() > 0 && withUnit <= room.width()) {
        const QRect both(room.x() + (room.width() - withUnit) / 2, 0, withUnit, height());
        value_.draw(painter, both);
        unit_.draw(painter, both, Qt::AlignRight);
    } else {
        value_.draw(painter, room, Qt::AlignHCenter);
    }

    if (editor_ && editor_->isVisible())
        strokeRoundedRect(painter, rect(), boxCornerRadius, Color::accent());
    drawFocusRing(painter, *this, rect(), boxCornerRadius);
}

void Scrubber::mousePressEvent(QMouseEvent* event) {
    // The gesture has taken every press between the steppers.
    if (event->button() == Qt::LeftButton)
        holdStepper(event->position().x() < width() / 2.0 ? -1 : 1, firstRepeat);
    else
        event->ignore();
}

// Performs one step and schedules the next, so a held stepper acts at 0, 450, 510 and 570 ms and
// so on. The edit is asked before each step, and if it refuses, neither the step nor a further
// repeat happens.
void Scrubber::holdStepper(Int direction, Duration repeatAfter) {
    const auto action = style_.stepperAction;
    if (!action || !stepperEdit_.begin())
        return;
    heldStepper_ = direction;
    update();
    // Scheduled before the action runs, so that a release caused by the action, such as disabling
    // the scrubber, can still cancel the repeat. The action is a local copy and comes last, since
    // it may change or destroy this object.
    stepperRepeat_ = mainQueue().postAfter(repeatAfter, [this, direction] { holdStepper(direction, laterRepeats); });
    action(direction);
}

void Scrubber::releaseStepper() {
    stepperRepeat_.cancel();
    // Repaints just when a stepper was highlighted, as this also runs for events that have nothing
    // to do with one.
    if (std::exchange(heldStepper_, 0) != 0)
        update();
}

void Scrubber::openEditor() {
    const std::string title = accessibleName().toStdString();
    // The editor gets the text as it is now and its own copy of the setter, so a commit does not
    // pass through the scrubber.
    presentInputPopover(editor_, *this, rect(), title, new ScrubberEditor(title, string_.get(), unit(), string_.set));
}

} // namespace zq
