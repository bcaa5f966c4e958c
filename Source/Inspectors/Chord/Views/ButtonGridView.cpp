/*
 * Lays out toggle buttons in a grid that wraps to the available width and centres each button in
 * its column. Each button watches its own parameter and sends clicks through the popover's
 * controller, which commits a pending name first. When buttons come or go, the layout request
 * makes the grid report a new height and place the remaining ones without gaps. Column count,
 * height and placement all rest on the same scaled button size, so they must change together.
 */
#include "ZQApplication/Inspectors/Chord/Views/ButtonGridView.h"

#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq {

namespace {
constexpr double buttonRadius = 8;
}

// The layers go from back to front: fill, hover tint, outline, label. Being disabled changes only
// the text colour and drops the tint, so a disabled button that is on keeps its active background.
void ExtensionToggleStyle::paint(QPainter& painter, const QRectF& rect, const QString& label, bool isOn) const {
    const std::string state = isOn ? "Active" : "Default";
    fillRoundedRect(painter, rect, buttonRadius, Color::hostNamed("ChordPickerBackground" + state));
    if (isHovered && isEnabled)
        fillRoundedRect(painter, rect, buttonRadius, (isOn ? Color::onAccent() : Color::primary()).opacity(0.08));
    strokeRoundedRect(painter, rect, buttonRadius,
                      Color::hostNamed(isOn ? "ChordPickerBackgroundActive" : "ChordPickerOutlineDefault"));
    painter.setPen(qColor(Color::hostNamed("ChordPickerText" + (isEnabled ? state : "Disabled"))));
    painter.drawText(rect, Qt::AlignCenter, label);
}

ButtonGridView::ButtonGridView(const std::vector<ButtonModel>& buttons, const ParameterListViewModel& viewModel,
                               const std::shared_ptr<ChordPopoverUpdateController>& controller,
                               std::shared_ptr<ParameterViewModel> parameterForVisibilityCheck,
                               const std::string& accessibilityLabel, const std::string& accessibilityIdentifier,
                               QSize buttonSize)
    : parameterForVisibilityCheck_(std::move(parameterForVisibilityCheck)), buttonSize_(buttonSize) {
    for (const ButtonModel& model : buttons) {
        auto useAlternative = model.alternativeId ? viewModel.parameter(*model.alternativeId)
                                                  : std::make_shared<NullParameterViewModel>();
        buttons_.append(new ExtensionButtonView(model, viewModel.parameter(model.id), useAlternative, controller));
        buttons_.last()->setParent(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height depends on how many columns fit, so a layout has to ask `heightForWidth`.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    zq::accessibilityLabel(*this, accessibilityLabel);
    zqAccessibilityIdentifier(*this, accessibilityIdentifier);
    observe(*parameterForVisibilityCheck_);
}

QSize ButtonGridView::scaledButtonSize() const {
    return {scaled(buttonSize_.width(), *this), scaled(buttonSize_.height(), *this)};
}

// A row has one gap fewer than it has buttons, so one spacing is added to the width before
// dividing. With buttons 50 wide and a spacing of 10, a width of 230 gives 240 / 60 = 4 columns
// and 229 gives 3. At least one column is returned, which keeps the later divisions valid.
int ButtonGridView::columnCount(int width) const {
    return std::max(1, (width + horizontalSpacing) / (scaledButtonSize().width() + horizontalSpacing));
}

// `isVisibleTo` ignores whether the grid itself is hidden. With `isVisible`, a hidden grid would
// count no buttons and report a height of zero.
QWidgetList ButtonGridView::shownButtons() const {
    QWidgetList shown = buttons_;
    shown.removeIf([this](const QWidget* button) { return !button->isVisibleTo(this); });
    return shown;
}

// The spacing stands only between rows; the section's own padding frames the grid.
int ButtonGridView::heightForWidth(int width) const {
    const int columns = columnCount(width);
    // Rounds up: 9 buttons in 4 columns give (9 + 3) / 4 = 3 rows. Without buttons this is 0,
    // which the next line catches, as the formula would give a negative height.
    const int rows = (saturate<int>(shownButtons().size()) + columns - 1) / columns;
    return rows == 0 ? 0 : rows * (scaledButtonSize().height() + verticalSpacing) - verticalSpacing;
}

QSize ButtonGridView::sizeHint() const {
    // Exactly the width at which `columnCount` answers 4.
    const int width = 4 * (scaledButtonSize().width() + horizontalSpacing) - horizontalSpacing;
    return {width, heightForWidth(width)};
}

// Spreads the columns over the full width. With a width of 270, buttons 50 wide and a spacing of
// 10 there are 4 columns, the pitch is 280 / 4 = 70 and the inset 5, so the buttons start at 5,
// 75, 145 and 215. If the width is less than one button, the inset turns negative and the button
// sticks out equally on both sides.
void ButtonGridView::arrange() {
    const QSize size = scaledButtonSize();
    const int columns = columnCount(width());
    const double pitch = static_cast<double>(width() + horizontalSpacing) / columns;
    const double inset = (pitch - horizontalSpacing - size.width()) / 2;
    int position = 0;
    for (QWidget* button : shownButtons()) {
        const int row = position / columns;
        const int column = position++ % columns;
        // Rounding only here keeps fractions of the pitch from adding up across the row.
        const QPoint origin(qRound(column * pitch + inset), row * (size.height() + verticalSpacing));
        button->setGeometry({origin, size});
    }
}

void ButtonGridView::refresh() {
    zq::isVisible(*this, parameterForVisibilityCheck_->isVisible());
    arrange();
}

bool ButtonGridView::event(QEvent* event) {
    // A button that comes or goes asks for a layout.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    // Each of these can come with a different width or set of shown buttons. The event still goes
    // on to the base class.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        arrange();
    return View::event(event);
}

ExtensionButtonView::ExtensionButtonView(ButtonGridView::ButtonModel model,
                                         std::shared_ptr<ParameterViewModel> parameter,
                                         std::shared_ptr<ParameterViewModel> useAlternative,
                                         std::shared_ptr<ChordPopoverUpdateController> controller)
    : model_(std::move(model)),
      parameter_(std::move(parameter)),
      useAlternative_(std::move(useAlternative)),
      controller_(std::move(controller)) {
    // The keyboard can reach the button, but a click does not take the focus from the name field.
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the hover tint depends on.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The change may remove this button and its controller, so a local owner holds the
        // controller until the call returns.
        const auto kept = controller_;
        kept->setParameter(parameter_->changeRequest(!isOn()));
    });
    EditGuard::holdEachPress(*this);
    observe(*parameter_);
    observe(*useAlternative_);
}

// A mixed value counts as off, so a click on it asks for on.
bool ExtensionButtonView::isOn() const {
    return !parameter_->hasMixedValue() && parameter_->boolValue();
}

void ExtensionButtonView::addAccessibleState(QAccessible::State& state) const {
    state.checkable = true;
    state.checked = isOn();
}

// Goes through `click`, so it takes the same path as the mouse and does nothing on a disabled
// button.
std::vector<AccessibleAction> ExtensionButtonView::accessibleActions() {
    return {{QAccessibleActionInterface::toggleAction(), [this] { click(); }}};
}

// Without an alternative text the normal one stays, even while the alternative is in use. The
// identifier is made from the visible label and therefore changes with it.
void ExtensionButtonView::refresh() {
    const bool isAlternative = useAlternative_->boolValue();
    const std::string label = isAlternative ? model_.alternativeLabel.value_or(model_.label) : model_.label;
    const std::string spoken = isAlternative ? model_.alternativeAxLabel.value_or(model_.axLabel) : model_.axLabel;
    setText(qString(label));
    accessibilityLabel(*this, spoken + " ");
    zqAccessibilityIdentifier(*this, "extension/" + label);
    zq::isVisible(*this, parameter_->isVisible());
    setEnabled(parameter_->isEnabled());
    // Compares the state last shown with the current one and stores the latter, so the
    // announcement and the repaint happen only on a real change.
    if (std::exchange(showsOn_, isOn()) != isOn()) {
        accessibleCheckedStateDidChange(*this);
        update();
    }
}

void ExtensionButtonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(qFont(Font::body(), *this));
    // The opacity applies to all that follows, so a pressed button fades as a whole, focus ring
    // included.
    painter.setOpacity(isDown() ? 0.7 : 1);
    ExtensionToggleStyle{isEnabled(), underMouse()}.paint(painter, rect(), text(), isOn());
    if (showsFocusRing(*this))
        strokeRoundedRect(painter, rect(), buttonRadius, isOn() ? Color::primary() : Color::accent(), 2);
}

} // namespace zq
