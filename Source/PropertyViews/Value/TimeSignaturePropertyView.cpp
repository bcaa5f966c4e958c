/*
 * Lays out a time signature as an editable numerator, a drawn slash and a denominator menu. The
 * two halves edit separate parameters through one controller, and each refreshes its own content.
 * The row observes the denominator explicitly, since its visibility depends on both parameters.
 */
#include "ZQApplication/PropertyViews/Value/TimeSignaturePropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/ParameterHandling/Views/SelectablePropertyStaticMenuView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Value/BoxedTextView.h"
#include "ZQApplication/PropertyViews/Value/DragAndTapOverlay.h"

#include <QPainter>

namespace zq {

namespace {

class NumeratorView final : public BoxedTextView {
public:
    // Scrubbing is linear and switched on for good, and the null last argument means that no
    // handler takes over typed text.
    explicit NumeratorView(const ParameterEdits& edits)
        : BoxedTextView(
              {}, BoxSize::semiNarrow,
              {.accessibilityLabel = localized("Numerator", "Numerator for time signature TimeSignaturePropertyView")}),
          numerator_(edits.parameter),
          overlay_(dragAndTapOverlay(*this, localized("Numerator", "Title for Time Signature popup value"), edits,
                                     linearDrag(), true, defaultValueEditConfig, nullptr)) {
        observe(*numerator_);
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::vector<AccessibleAction> accessibleActions() override { return overlay_->accessibleActions(); }

private:
    bool isActive() const override { return overlay_->isActive(); }

    // The content leaves `showsMixedValue` unset, so a mixed numerator gets no mixed styling,
    // though its spoken value still goes through `MixedValueView`.
    void refresh() override {
        overlay_->refresh();
        const std::string shown = numerator_->stringValue();
        setContent({.value = shown,
                    .accessibilityValue =
                        MixedValueView::accessibilityValue(*numerator_, shown, numerator_->accessibilityValue())});
        zqIdentifierAdditionalParameters(*this, {{"value", numerator_->stringValue()}});
        // The box follows the numerator's own state, because the row reports itself as enabled at
        // all times and would not disable this half.
        setEnabled(numerator_->isEnabled());
    }

    std::shared_ptr<ParameterViewModel> numerator_;
    DragAndTapOverlay overlay_;
};

/// The slash. The row is read as a time signature, so it is not spoken.
class SeparatorView final : public View<> {
public:
    SeparatorView() { accessibilityHidden(*this); }

    // Polishing first gives a widget that has not been shown yet its style before it is measured.
    // The margins add 5 + 7 = 12 to the height, so a text 14 high asks for 26. `paintEvent()`
    // takes the same margins off again, which puts the text's centre at 12 rather than 13.
    QSize sizeHint() const override {
        ensurePolished();
        return text_.size().grownBy(padding);
    }

private:
    void refresh() override {
        if (text_.set(localized("/", "Separator in TimeSignaturePropertyView."),
                      qFont(environment(*this, parameterFont), *this), qColor(Color::tertiaryText()))) {
            // The size hint depends on the text and its font, so a change needs a new layout as
            // well as a repaint.
            updateGeometry();
            update();
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        text_.draw(painter, rect().marginsRemoved(padding));
    }

    // More room below than above sets the slash a little high, between the numerator's digits and the menu's.
    static constexpr QMargins padding{0, 5, 0, 7};

    TextLine text_;
};

/// A menu in the shape of a value box.
class DenominatorView final : public SelectablePropertyStaticMenuView {
public:
    DenominatorView(std::shared_ptr<ParameterViewModel> denominator,
                    std::shared_ptr<ParameterUpdateController> controller)
        : SelectablePropertyStaticMenuView(std::move(denominator), std::move(controller)) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        accessibilityLabel(*this, localized("Denominator", "Denominator for time signature TimeSignaturePropertyView"));
    }

    // Starts from the same nominal width as the numerator's box and adds the inset on both sides:
    // a scaled width of 40 and an inset of 6 ask for 52. The height follows the environment's
    // scaled font size. With the fixed size policy the layout neither stretches nor shrinks this.
    QSize sizeHint() const override {
        return {scaled(static_cast<int>(BoxSize::semiNarrow), *this) + 2 * boxInset,
                boxHeight(scaled(environment(*this, parameterFont).size, *this))};
    }
    std::string accessibleValue() const override {
        const std::string shown = parameter()->labelsOfSelectedMenuItem().label;
        return MixedValueView::accessibilityValue(*parameter(), shown, shown);
    }

private:
    void refresh() override {
        zqIdentifierAdditionalParameters(*this,
                                         {{"value", parameter()->labelsOfSelectedMenuItem().accessibilityIdentifier}});
        SelectablePropertyStaticMenuView::refresh();
    }

    void paintEvent(QPaintEvent*) override {
        // The inset keeps the text and chevron off the platter's sides, and the chevron's width is
        // taken off the label's right so that the two do not overlap. The platter has to be
        // painted first, as it would cover anything drawn before it.
        const QRect content = rect().adjusted(boxInset, 0, -boxInset, 0);
        QPainter painter(this);
        // The platter stays when the menu is disabled: only the label and the chevron grey out.
        fillRoundedRect(painter, rect(), boxCornerRadius, Color::hostNamed("ButtonPlatter"));
        paintLabel(painter, content.adjusted(0, 0, -MenuChevron::advance(*this), 0));
        MenuChevron::draw(painter, *this, content);
        drawFocusRing(painter, *this, rect(), boxCornerRadius);
    }
};

} // namespace

// The numerator is the row's main parameter, so `parameter()` returns it. The body uses
// `denominator_` because the argument has been moved from.
TimeSignaturePropertyView::TimeSignaturePropertyView(std::string label,
                                                     const std::shared_ptr<ParameterViewModel>& numerator,
                                                     std::shared_ptr<ParameterViewModel> denominator,
                                                     const std::shared_ptr<ParameterUpdateController>& controller,
                                                     const std::string& accessibilityIdentifier,
                                                     const std::string& numeratorAccessibilityIdentifier,
                                                     const std::string& denominatorAccessibilityIdentifier)
    : PropertyRow(std::move(label), numerator, accessibilityIdentifier), denominator_(std::move(denominator)) {
    observe(*denominator_);
    accessibilityLabel(*this, localized("Time Signature"));
    auto* numeratorBox = new NumeratorView({numerator, controller});
    auto* denominatorMenu = new DenominatorView(denominator_, controller);
    zqAccessibilityIdentifier(*numeratorBox, numeratorAccessibilityIdentifier);
    zqAccessibilityIdentifier(*denominatorMenu, denominatorAccessibilityIdentifier);
    setControl(hStack({numeratorBox, new SeparatorView, denominatorMenu}));
}

// A visible numerator with a hidden denominator hides the whole row, so half a signature is not
// shown.
bool TimeSignaturePropertyView::isRowVisible() const {
    return parameter()->isVisible() && denominator_->isVisible();
}

} // namespace zq
