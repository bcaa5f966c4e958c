/*
 * Shows one of three things on a rounded plate: the "Project Start" text, the infinity sign or the
 * clock fields. refresh() reads the parameters, updates all three and then picks the layer,
 * keeping both widgets up while an edit is under way. The infinity label and the fields share one
 * ClockEdits, so a drag that begins on either counts as the same edit. "Project Start" is painted
 * by the plate itself, and its text, set in refresh(), also decides the accessible role and value.
 */
#include "ZQApplication/PropertyViews/Clock/SegmentedClockValues.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsView.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QApplication>
#include <QPainter>

namespace zq {

namespace {
constexpr int inset = 6;
constexpr int infinityWidth = 200;
/// Keeps a text at the trailing edge clear of the plate's corner.
constexpr int textInset = 4;
constexpr Int absentProjectStartID = -2;
} // namespace

class SegmentedClockValues::InfinityLabel final : public QWidget, public AccessibleElement {
public:
    // The gesture edits field 0, so a drag on the sign moves the value by bars.
    InfinityLabel(QWidget& parent, ClockEdits& edits) : QWidget(&parent), gesture_(*this, edits.gestureOptions(0)) {
        accessibilityLabel(*this, localized("∞"));
    }

    /// `finiteValue` is set while a drag on it has left infinity behind: it then draws nothing, and the fields
    /// that show through it are read instead.
    void setContent(const QFont& font, const QColor& color, std::string finiteValue) {
        finiteValue_ = std::move(finiteValue);
        // A text left empty is what makes the label draw nothing; the widget itself stays and
        // keeps its gesture.
        if (text_.set(finiteValue_.empty() ? localized("∞") : std::string(), font, color))
            update();
        accessibilityHidden(*this, !finiteValue_.empty());
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::string accessibleValue() const override { return finiteValue_; }
    std::vector<AccessibleAction> accessibleActions() override { return gesture_.accessibleActions(); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        text_.draw(painter, rect().adjusted(0, 0, -textInset, 0), Qt::AlignRight);
        drawFocusRing(painter, *this, rect().adjusted(0, 2, 0, -2), 5);
    }

    TextLine text_;
    std::string finiteValue_;
    DragAndTapGesture gesture_;
};

// `segments_` is built from `parameter_` and `options_`, which therefore have to be declared
// before it. The click callback holds `this`, which is sound because the fields view becomes a
// child of this one.
SegmentedClockValues::SegmentedClockValues(const std::string& label, std::shared_ptr<ParameterViewModel> parameter,
                                           std::shared_ptr<ParameterUpdateController> controller,
                                           ClockPropertyOptions options)
    : parameter_(std::move(parameter)),
      options_(std::move(options)),
      segments_(new ClockSegmentsView(
          parameter_, std::move(controller), [this](Int index) { requestPopupNumericInput(index); },
          options_.numClockFields, options_.isLength, options_.lowerBound)) {
    segments_->setParent(this);
    if (!options_.boolParameterToDisplayProjectStart)
        options_.boolParameterToDisplayProjectStart = std::make_shared<ParameterViewModel>(absentProjectStartID, false);
    if (options_.infinityClockValue) {
        // Created after the fields were given their parent, so it is stacked above them, and they
        // show through it while it is blank. The edits are observed because refresh() depends on
        // whether one is open.
        infinity_ = new InfinityLabel(*this, *segments_->edits());
        observe(*segments_->edits());
    }
    accessibilityLabel(*this, label);
    observe(*parameter_);
    observe(*options_.boolParameterToDisplayProjectStart);
}

// Uses the plain numbers rather than the padded texts of the fields, so bar 3, beat 2 is "3 2"
// with two fields.
std::string SegmentedClockValues::segmentNumbersText() const {
    const SegmentedValue value = parameter_->clockValue();
    std::vector<std::string> numbers;
    for (Int index = 0; index < segments_->numClockFields(); ++index)
        numbers.push_back(std::to_string(value[index]));
    return joined(numbers, " ");
}

std::string SegmentedClockValues::spokenValue() const {
    // This text is the one from the last refresh, whereas the clock value below is read afresh.
    if (!projectStart_.text().empty())
        return projectStart_.text();
    const SegmentedValue value = parameter_->clockValue();
    if (infinity_ && value == options_.infinityClockValue)
        return localized("∞");
    // The fields of a mixed row show the mark, or in a drag how far it has moved; its numbers are those of one
    // object only.
    return parameter_->hasMixedValue() ? MixedValueView::accessibilityText() : segmentNumbersText();
}

void SegmentedClockValues::requestPopupNumericInput(Int index) {
    if (!popupNumericInput_)
        popupNumericInput_ = PopupNumericInput{index};
}

QAccessible::Role SegmentedClockValues::accessibleRole() const {
    return projectStart_.text().empty() ? QAccessible::Pane : QAccessible::StaticText;
}

void SegmentedClockValues::refresh() {
    const bool isEditable = parameter_->isEnabled();
    const std::string hint = isEditable ? std::string() : options_.accessibilityDisabledHint.value_or("");
    accessibilityHint(*this, hint);

    const QFont font = qFont(environment(*this, parameterFont), *this);
    const QColor color = qColor(isEditable ? Color::primary() : Color::secondary());
    const bool showsProjectStart = options_.boolParameterToDisplayProjectStart->boolValue();
    const std::string text =
        showsProjectStart
            ? localized(
                  "Project Start",
                  "Project Start string shown as replacement for the corresponding clock value in Global Tracks Inspector")
            : std::string();
    if (projectStart_.set(text, font, color))
        update();

    const SegmentedValue value = parameter_->clockValue();
    // Comparing with an empty option gives false, so this can be true only if `infinity_` exists.
    // The choice of layer below relies on that.
    const bool isInfinite = value == options_.infinityClockValue;
    if (infinity_)
        infinity_->setContent(font, color,
                              isInfinite ? "" : value.accessibilityDescription(segments_->numClockFields()));
    // The order matters: the fields must be refreshed before arrange(), which reads the size hint
    // that their refresh works out.
    segments_->setTransparent(isInfinite);
    segments_->refreshIfNeeded();
    arrange();

    // showLayer() can end with this row destroyed, so members may be touched after it only if
    // `self` is still set.
    const QPointer self(this);
    if (showsProjectStart) {
        showLayer(nullptr);
    } else if (infinity_ && segments_->edits()->isEditing()) {
        // Whichever layer is being dragged stays until the drag ends, however often the value crosses infinity.
        zq::isVisible(*segments_, true);
        // A drag on the fields has reached infinity. They are transparent by now, so the sign has
        // to appear above them. On the way back it goes blank but is not hidden.
        if (isInfinite && infinity_->isHidden())
            zq::isVisible(*infinity_, true);
    } else {
        showLayer(isInfinite ? static_cast<QWidget*>(infinity_) : segments_);
    }
    // WA_ForceDisabled tells whether this widget itself was disabled, whereas isEnabled() is also
    // false under a disabled parent. The two sides are equal just when the state has to change.
    if (self && isEditable == testAttribute(Qt::WA_ForceDisabled))
        setEnabled(isEditable);
}

// Shows `layer` and hides the other one, or hides both for null. The new layer comes first so that
// the focus can move to it before the old one disappears; hiding a focused widget would make Qt
// pass the focus on by itself.
void SegmentedClockValues::showLayer(QWidget* layer) {
    // Moving the focus and hiding both end an open edit, which the host may answer by destroying the row.
    const std::array<QPointer<QWidget>, 2> layers{segments_, infinity_};
    if (layer) {
        zq::isVisible(*layer, true);
        if (QWidget* focused = QApplication::focusWidget(); isAncestorOf(focused) && !layer->isAncestorOf(focused)) {
            // The fields view passes the focus to its first child; a layer without child widgets
            // takes it itself.
            QWidget* firstField = layer->findChild<QWidget*>();
            (firstField ? firstField : layer)->setFocus(Qt::OtherFocusReason);
        }
    }
    // Works on the local guarded pointers alone, since the row and its layers may be gone after
    // any step. A missing infinity label is skipped as null.
    for (const QPointer<QWidget>& other : layers) {
        if (other && other != layer)
            zq::isVisible(*other, false);
    }
}

QSize SegmentedClockValues::sizeHint() const {
    return segments_->sizeHint().grownBy({inset, 0, inset, 0});
}

void SegmentedClockValues::arrange() {
    const QSize size = segments_->sizeHint();
    segments_->setGeometry((width() - size.width()) / 2, 0, size.width(), size.height());
    // On a plate 300 wide the label gets 200 at x = 50; on one 150 wide it gets 138 at x = 6.
    if (const int length = std::min(infinityWidth, width() - 2 * inset); infinity_)
        infinity_->setGeometry((width() - length) / 2, 0, length, height());
}

void SegmentedClockValues::resizeEvent(QResizeEvent*) {
    arrange();
}

void SegmentedClockValues::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRoundedRect(painter, rect(), PropertyRow::cornerRadius,
                    Color::hostNamed("ButtonPlatter").opacity(isEnabled() ? 1 : disabledOpacity));
    // The text ends 6 + 4 = 10 pixels before the right edge and is empty unless the project start
    // is shown.
    projectStart_.draw(painter, rect().adjusted(inset, 0, -inset - textInset, 0), Qt::AlignRight);
}

} // namespace zq
