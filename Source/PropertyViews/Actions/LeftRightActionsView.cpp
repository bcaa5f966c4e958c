/*
 * Builds a capsule of two buttons that each trigger the action of their own parameter. The capsule
 * fixes its size from the environment's font and scale and paints the background and divider; the
 * buttons are its children, so they paint on top and show only their title, pressed fill and focus
 * ring. Mouse, keyboard and assistive technology all end in the button's click, which sends the
 * request to the shared controller.
 */
#include "ZQApplication/PropertyViews/Actions/LeftRightActionsView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int inset = 6;

class ActionButton final : public View<QAbstractButton>, public AccessibleElement {
public:
    ActionButton(const ActionSide& side, std::shared_ptr<ParameterUpdateController> controller)
        : parameter_(side.parameter) {
        if (const auto* text = std::get_if<std::string>(&side.content)) {
            text_ = *text;
        } else if (QWidget* content = std::get<QWidget*>(side.content)) {
            // Without this the content would take the mouse events that are meant for the button
            // around it. The layout then makes it a child of the button, which deletes it. A null
            // widget leaves the button blank.
            content->setAttribute(Qt::WA_TransparentForMouseEvents);
            setLayout(hStackLayout({{content, 0, Qt::AlignCenter}}));
        }
        // With the size hints ignored, the equal stretch factors alone divide the capsule, so a
        // long text does not widen its side.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setFocusPolicy(Qt::StrongFocus);
        accessibilityLabel(*this, side.accessibilityLabel);
        zqAccessibilityIdentifier(*this, side.accessibilityIdentifier);
        observe(*parameter_);
        // The handler holds its own references to the parameter and the controller and needs
        // nothing from the button.
        connect(this, &QAbstractButton::clicked, this, [parameter = parameter_, controller = std::move(controller)] {
            controller->triggerAction(parameter->actionRequest());
        });
        EditGuard::holdEachPress(*this);
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    std::vector<AccessibleAction> accessibleActions() override {
        // Does nothing while the button is disabled, as with a click of the mouse.
        return {{QAccessibleActionInterface::pressAction(), [this] { click(); }}};
    }

private:
    void refresh() override {
        if (title_.set(text_, qFont(environment(*this, parameterFont), *this), qColor(Color::primary())))
            update();
        setEnabled(parameter_->isEnabled());
    }

    void keyPressEvent(QKeyEvent* event) override {
        // QAbstractButton leaves these two keys alone, so they are handled here; the rest, such as
        // Space, goes to the base class.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            View::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isDown())
            fillRoundedRect(painter, rect(), PropertyRow::cornerRadius, Color::secondarySystemFillColor());
        drawFocusRing(painter, *this, rect(), PropertyRow::cornerRadius);
        // Set last, so that only the title is dimmed and not the pressed fill or the focus ring.
        painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
        title_.draw(painter, rect(), Qt::AlignHCenter);
    }

    std::shared_ptr<ParameterViewModel> parameter_;
    std::string text_;
    TextLine title_;
};

} // namespace

LeftRightActionsView::LeftRightActionsView(const ActionSide& left, const ActionSide& right,
                                           const std::shared_ptr<ParameterUpdateController>& controller) {
    setLayout(hStackLayout({{new ActionButton(left, controller), 1}, {new ActionButton(right, controller), 1}},
                           {.spacing = 1}));
}

void LeftRightActionsView::refresh() {
    // The size depends on the environment, so it is fixed anew with each refresh. The repaint is
    // asked for separately, since an unchanged size would cause none.
    setFixedSize(sizeHint());
    update();
}

QSize LeftRightActionsView::sizeHint() const {
    const int textHeight = QFontMetrics(qFont(environment(*this, parameterFont), *this)).height();
    // At a scale of 1 a text height of 17 gives 112 by 29; with a text height of 13 the minimum of
    // 15 wins and the height is 27.
    return {scaled(100, *this) + 2 * inset, std::max(scaled(15, *this), textHeight) + 2 * inset};
}

void LeftRightActionsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRoundedRect(painter, rect(), PropertyRow::cornerRadius, Color::hostNamed("ButtonPlatter"));
    const int dividerHeight = scaled(15, *this);
    // In a capsule of 112 by 29 the divider stands at x 56 and runs from y 7 for 15 pixels.
    painter.fillRect(width() / 2, (height() - dividerHeight) / 2, 1, dividerHeight,
                     qColor(Color::tertiary().opacity(0.6)));
}

// The base row is given the left parameter only, but its visibility and enabled state are
// overridden, so that parameter cannot hide or disable the right button.
LeftRightActionsPropertyView::LeftRightActionsPropertyView(std::string label, const ActionSide& left,
                                                           const ActionSide& right,
                                                           const std::shared_ptr<ParameterUpdateController>& controller)
    : PropertyRow(std::move(label), left.parameter, {}) {
    // The buttons have names of their own, so the label is not read.
    setAccessibleName({});
    setControl(new LeftRightActionsView(left, right, controller));
}

} // namespace zq
