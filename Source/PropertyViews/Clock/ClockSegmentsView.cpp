/*
 * Builds a row of clock fields, feeds them from one parameter and paints the dividers between
 * them. refresh() reads the clock value, lays the fields out again if the font changed, hands each
 * field its content and starts a fade if the divider visibility has moved. Hovering a field runs
 * the other way: it changes the shared view model, which this view observes. Edits go through the
 * shared ClockEdits, and copy and paste go through the controller.
 */
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Menu.h"
#include "ZQApplication/Platform/Views/MenuEntry.h"
#include "ZQApplication/PropertyViews/Clock/ClockSegmentTextView.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QVariantAnimation>

namespace zq {

namespace {

constexpr std::array clockAccessibilityLabels{"Bar", "Beat", "Division", "Tick"};
constexpr std::array lengthAccessibilityLabels{"Bars", "Beats", "Divisions", "Ticks"};

constexpr int verticalInset = 6;
constexpr int dividerWidth = 1;
constexpr double fadedOpacity = 0.01;
constexpr int fadeMilliseconds = 150;

/// The room that is kept for the fields that are not shown.
struct ClockFieldsPaddingView {
    Int numClockFields;

    // Counts a divider and the bare digits for each missing field, without the insets of a real
    // one. With a '0' 9 pixels wide and two fields shown, that is 2 * (1 + 27) = 56.
    int width(const QFont& font) const {
        int total = 0;
        for (Int index = numClockFields; index < maximumClockFields; ++index)
            total += dividerWidth + ClockSegmentTextView::digitsWidth(index, font);
        return total;
    }
};

} // namespace

// `viewController_` keeps a reference into `viewModel_`, so the view model must stay declared
// before it in the class. A count above four is cut to four.
ClockSegmentsView::ClockSegmentsView(std::shared_ptr<ParameterViewModel> parameter,
                                     std::shared_ptr<ParameterUpdateController> controller,
                                     const std::function<void(Int)>& popupNumericEntryAction, Int numClockFields,
                                     bool isLengthValue, std::optional<SegmentedValue> lowerBound)
    : parameter_(std::move(parameter)),
      controller_(std::move(controller)),
      edits_(std::make_shared<ClockEdits>(parameter_, controller_, std::move(lowerBound))),
      viewController_{isLengthValue, *viewModel_} {
    const auto& labels = isLengthValue ? lengthAccessibilityLabels : clockAccessibilityLabels;
    for (Int index = 0; index < std::min(numClockFields, maximumClockFields); ++index) {
        const auto tap = [popupNumericEntryAction, index] {
            if (popupNumericEntryAction)
                popupNumericEntryAction(index);
        };
        // `rules` holds only a reference to the view model. The captured pointer keeps that valid
        // while the base class destroys the fields, after the members here are gone.
        const auto hover = [keepAlive = viewModel_, rules = viewController_, index](bool isInside) {
            isInside ? rules.hideDividers(index) : rules.showAllDividers();
        };
        auto* field = new ClockSegmentTextView(*this, edits_->gestureOptions(index, tap), hover);
        accessibilityLabel(*field, *elementAt(labels, index));
        // The identifier comes from the singular names for lengths too, so only the spoken label
        // depends on the kind of value.
        zqAccessibilityIdentifier(*field, *elementAt(clockAccessibilityLabels, index));
        fields_.push_back(field);
    }
    observe(*parameter_);
    observe(*viewModel_);
}

void ClockSegmentsView::setTransparent(bool isTransparent) {
    // Both calls below are needed: the refresh empties or refills the fields, and the update
    // repaints the dividers, which this view draws itself.
    if (std::exchange(isTransparent_, isTransparent) == isTransparent)
        return;
    setNeedsRefresh();
    update();
}

void ClockSegmentsView::refresh() {
    const QFont font = qFont(environment(*this, parameterFont), *this);
    // `size_` starts out invalid, so the first refresh places the fields even if the font equals
    // the default one.
    if (std::exchange(font_, font) != font || !size_.isValid())
        placeFields(font);

    const SegmentedValue value = parameter_->clockValue();
    const QColor dimmed = qColor(Color::named("dimmedDigit"));
    for (Int index = 0; ClockSegmentTextView * field : fields_) {
        // A part without a text becomes an empty one, which splits into three empty strings.
        const StringValueParts parts(value.stringRepresentation()[index].value_or(""));
        const ClockSegmentTextView::Content content{
            .parts = parts,
            .showsMixedValue = parts.number == mixedSelectionPlaceholder,
            .isEnabled = parameter_->isEnabled(),
            .showDot = field == fields_.back() && viewController_.showsDot(index, value),
            .digitColor_dimmed = dimmed,
            .font = font,
        };
        // A transparent clock only loses its content. The fields stay in place and visible, so a
        // drag that began on one can continue.
        field->setContent(isTransparent_ ? std::nullopt : std::optional(content));
        ++index;
    }
    fadeDividers();
}

// Sets the position of each field and the size hint. With a padding of 6 and a '0' 9 pixels wide,
// field 0 is 36 + 16 = 52 wide at x = 6, and field 1 starts at 6 + 52 + 1 = 59. The last field
// gets no divider of its own, since the reserved room already counts one for each missing field.
void ClockSegmentsView::placeFields(const QFont& font) {
    const int padding = std::min(scaled(6, *this), 8);
    const int height = QFontMetrics(font).height() + 2 * verticalInset;
    int x = padding;
    for (Int index = 0; ClockSegmentTextView * field : fields_) {
        const int width = ClockSegmentTextView::digitsWidth(index++, font) + 2 * ClockSegmentTextView::horizontalInset;
        field->setGeometry(x, 0, width, height);
        x += width + (field == fields_.back() ? 0 : dividerWidth);
    }
    size_ = {x + ClockFieldsPaddingView{numClockFields()}.width(font) + padding, height};
    updateGeometry();
}

void ClockSegmentsView::fadeDividers() {
    // Stores the new target and compares the old one with it, so a refresh for another reason
    // doesn't restart a running fade.
    if (std::exchange(fadeTarget_, viewModel_->dividerVisibility()) == viewModel_->dividerVisibility())
        return;
    if (!fade_) {
        fade_ = new QVariantAnimation(this);
        fade_->setDuration(fadeMilliseconds);
        fade_->setEasingCurve(QEasingCurve::InOutQuad);
        fade_->setKeyValues({{0, 0.0}, {1, 1.0}});
        // Each step mixes the opacity at the start with the target: from 1 to hidden, a progress
        // of 0.5 gives 0.505.
        connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
            for (std::size_t index = 0; index < dividerOpacity_.size(); ++index)
                dividerOpacity_[index] =
                    std::lerp(fadeStart_[index], fadeTarget_[index] ? 1 : fadedOpacity, progress.toDouble());
            update();
        });
    }
    fade_->stop();
    // Starting from the opacities now on screen lets a fade that is interrupted halfway turn round
    // without a jump.
    fadeStart_ = dividerOpacity_;
    fade_->start();
}

void ClockSegmentsView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = &transientMenu(*this);
    const bool isLength = viewController_.isLengthValue;
    // The entries hold the parameter and the controller themselves and don't reach back into this
    // view.
    QAction* copy = addMenuEntry(
        *menu, withoutMnemonics(Bundle::main().localizedString("Copy")),
        [parameter = parameter_, controller = controller_, isLength] { controller->copy(*parameter, isLength); });
    QAction* paste = addMenuEntry(
        *menu, withoutMnemonics(Bundle::main().localizedString("Paste")),
        [parameter = parameter_, controller = controller_, isLength] { controller->paste(*parameter, isLength); });
    copy->setIcon(glyphIcon("copy"));
    paste->setIcon(glyphIcon("paste"));

    // Asked only now, when the parameter is known to hold a clock; the subscription ends with the menu.
    paste->setEnabled(false);
    // The callback has a bare pointer to the entry, so the subscription must be cancelled when the
    // entry is destroyed. Sharing it lets the slot below own it.
    const auto canPaste =
        std::make_shared<Subscription>(controller_->canPaste(*parameter_, isLength).subscribe([paste](bool isPossible) {
            paste->setEnabled(isPossible);
        }));
    connect(paste, &QObject::destroyed, [canPaste] { canPaste->cancel(); });
    menu->popup(event->globalPos());
    EditGuard::holdWhileOpen(*menu, [menu] { menu->close(); });
}

void ClockSegmentsView::paintEvent(QPaintEvent*) {
    if (isTransparent_)
        return;
    QPainter painter(this);
    const int length = scaled(18, *this);
    // Written as `index + 1 < size()` because the size is unsigned: with no fields, `size() - 1`
    // would wrap round.
    for (std::size_t index = 0; index + 1 < fields_.size(); ++index) {
        // QRect::right() is the last column inside the field, so one more is the gap that
        // placeFields() left.
        painter.fillRect(fields_[index]->geometry().right() + 1, (height() - length) / 2, dividerWidth, length,
                         qColor(Color::tertiary().opacity(0.5 * dividerOpacity_[index])));
    }
}

} // namespace zq
